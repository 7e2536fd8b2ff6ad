#include "resources.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <functional>

#include "wave.h"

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

QString PathOf(const char* kind, int id) {
    return QStringLiteral(":/%1/%2").arg(QLatin1String(kind)).arg(id);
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
    // The hot spot travels in the PNG's text chunk as "x,y".
    const QStringList hot = image.text(QStringLiteral("hotspot")).split(QLatin1Char(','));
    const int hotX = hot.size() == 2 ? hot[0].trimmed().toInt() : 0;
    const int hotY = hot.size() == 2 ? hot[1].trimmed().toInt() : 0;
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

QIcon LoadIconResource(int id) {
    EnsureResources();
    return QIcon(PathOf("icon", id));
}

QString LoadStringResource(int id) {
    switch (id) {
        case 101:
            return QStringLiteral("关于 Quillfen(&A)...");
        default:
            return {};
    }
}

}  // namespace platform
