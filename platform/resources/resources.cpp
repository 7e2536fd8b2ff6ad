#include "platform/resources/resources.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/language/language.h"
#include "platform/sound/wave.h"

// The generated initialiser lives in a static library; naming it here keeps the linker from
// dropping the compiled resources.
static void InitQuillfenResources() {
#ifdef QUILLFEN_HAVE_RESOURCES
    Q_INIT_RESOURCE(quillfen);
#endif
}

namespace platform {
namespace {

void EnsureResources() {
    static const bool done = [] {
        InitQuillfenResources();
        return true;
    }();
    (void)done;
}

// A picture with words on it comes drawn again for each language the program speaks; the
// number stays the same.
QString PathOf(const char* kind, int id) {
    const QString name = QStringLiteral("%1/%2").arg(QLatin1String(kind)).arg(id);
    const QString language = LanguageResourcePrefix();
    if (!language.isEmpty()) {
        const QString drawn = QStringLiteral(":/") + language + name;
        if (QFile::exists(drawn)) return drawn;
    }
    return QStringLiteral(":/") + name;
}

// Qt's mark of a picture drawn for `scale` device pixels per pixel: ":/bitmap/151@2x".
QString PathOf(const char* kind, int id, int scale) {
    return scale == 1 ? PathOf(kind, id) : PathOf(kind, id) + QStringLiteral("@%1x").arg(scale);
}

constexpr int kGreatestScale = 3;
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kIconBaseSize = 64;  // the size of icon `id` itself; the others are "id-size"

// A picture drawn at `scale` stands for a `scale` times smaller 1x picture.
QImage WithScale(QImage image, int scale) {
    if (!image.isNull()) image.setDevicePixelRatio(scale);
    return image;
}

// Pictures are decoded once; the sound worker asks from its own thread, hence the lock.
class CImageCache {
public:
    QImage Get(const QString& key, const std::function<QImage()>& make) {
        {
            QMutexLocker lock(&m_mutex);
            auto it = m_images.constFind(key);
            if (it != m_images.constEnd()) return *it;
        }
        // Made outside the lock: a keyed picture asks for its plain one first.
        QImage image = make();
        QMutexLocker lock(&m_mutex);
        m_images.insert(key, image);
        return image;
    }

private:
    QMutex m_mutex;
    QHash<QString, QImage> m_images;
};

CImageCache& Cache() {
    static CImageCache cache;
    return cache;
}

QImage DecodeOpaque(const QString& path) {
    QImage image(path);
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The hot spot travels in the PNG's text chunk as "x,y".
QPoint HotSpotOf(const QImage& cursor) {
    const QStringList hot = cursor.text(QStringLiteral("hotspot")).split(QLatin1Char(','));
    if (hot.size() != 2) return {};
    return {hot[0].trimmed().toInt(), hot[1].trimmed().toInt()};
}

}  // namespace

QImage ApplyBlackColourKey(const QImage& image) {
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == 0xFF000000u) line[x] = 0x00000000u;
        }
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int SourceScaleFor(const char* kind, int id, qreal devicePixelRatio) {
    EnsureResources();
    // A ratio a hair above a whole number (1.0000001 from a rounded screen size) needs no finer
    // picture than the whole number does.
    const int wanted =
        std::clamp(static_cast<int>(std::ceil(devicePixelRatio - 1e-6)), 1, kGreatestScale);
    for (int scale = wanted; scale <= kGreatestScale; ++scale)
        if (QFile::exists(PathOf(kind, id, scale))) return scale;
    for (int scale = wanted - 1; scale > 1; --scale)
        if (QFile::exists(PathOf(kind, id, scale))) return scale;
    return 1;
}

namespace {

// The finest picture of `kind` for the ratio, or `plain` (the 1x loader) when that is 1x.
QImage LoadDense(const char* kind, int id, qreal devicePixelRatio, QImage (*plain)(int)) {
    const int scale = SourceScaleFor(kind, id, devicePixelRatio);
    if (scale == 1) return plain(id);
    const QString path = PathOf(kind, id, scale);
    return Cache().Get(path, [&] { return WithScale(DecodeOpaque(path), scale); });
}

}  // namespace

QImage LoadBitmapResource(int id, qreal devicePixelRatio) {
    return LoadDense("bitmap", id, devicePixelRatio, &LoadBitmapResource);
}

QImage LoadKeyedBitmapResource(int id, qreal devicePixelRatio) {
    const int scale = SourceScaleFor("bitmap", id, devicePixelRatio);
    if (scale == 1) return LoadKeyedBitmapResource(id);
    return Cache().Get(PathOf("bitmap", id, scale) + QStringLiteral("#keyed"), [&] {
        const QImage plain = LoadBitmapResource(id, devicePixelRatio);
        return plain.isNull() ? plain : WithScale(ApplyBlackColourKey(plain), scale);
    });
}

QImage LoadPngResource(int id, qreal devicePixelRatio) {
    return LoadDense("png", id, devicePixelRatio, &LoadPngResource);
}

QCursor LoadCursorResource(int id, qreal devicePixelRatio) {
    const int scale = SourceScaleFor("cursor", id, devicePixelRatio);
    if (scale == 1) return LoadCursorResource(id);
    const QImage image(PathOf("cursor", id, scale));
    if (image.isNull()) return LoadCursorResource(id);
    // Qt 6.4 hands the hot spot to the window system as it is given, in the pixmap's own pixels
    // (measured under xcb: a 64 x 64 hand with (7, 1) pointed 7 pixels left of its fingertip),
    // so it stays as the text chunk records it for the picture: (14, 2) at 2x.
    const QPoint hot = HotSpotOf(image);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(scale);
    return QCursor(pixmap, hot.x(), hot.y());
}

QImage LoadBitmapResource(int id) {
    EnsureResources();
    const QString path = PathOf("bitmap", id);
    return Cache().Get(path, [&] { return DecodeOpaque(path); });
}

QImage LoadKeyedBitmapResource(int id) {
    EnsureResources();
    const QString path = PathOf("bitmap", id);
    return Cache().Get(path + QStringLiteral("#keyed"), [&] {
        const QImage plain = LoadBitmapResource(id);
        return plain.isNull() ? plain : ApplyBlackColourKey(plain);
    });
}

bool FindPngResource(int id) {
    EnsureResources();
    return QFile::exists(PathOf("png", id));
}

QImage LoadPngResource(int id) {
    EnsureResources();
    const QString path = PathOf("png", id);
    return Cache().Get(path, [&] { return DecodeOpaque(path); });
}

QByteArray LoadWaveResource(int id) {
    EnsureResources();
    QFile file(PathOf("wave", id));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QByteArray LoadWaveSamples(int id, int rate) {
    return ToMono16(ParseWave(LoadWaveResource(id)), rate);
}

QCursor LoadCursorResource(int id) {
    EnsureResources();
    const QImage image(PathOf("cursor", id));
    if (image.isNull()) return QCursor(Qt::ArrowCursor);
    const QPoint hot = HotSpotOf(image);
    return QCursor(QPixmap::fromImage(image), hot.x(), hot.y());
}

QIcon LoadIconResource(int id) {
    EnsureResources();
    QIcon icon;
    for (int size : kIconSizes) {
        const QString path = size == kIconBaseSize
                                 ? PathOf("icon", id)
                                 : PathOf("icon", id) + QStringLiteral("-%1").arg(size);
        if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
    }
    return icon;
}

QString LoadStringResource(int id) {
    switch (id) {
        case 101:
            return QCoreApplication::translate("CQuillfenDlg", "关于 Quillfen(&A)...");
        default:
            return {};
    }
}

}  // namespace platform
