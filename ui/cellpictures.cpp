#include "cellpictures.h"

#include <QHash>

namespace ui {
namespace {

struct Key {
    qint64 image;
    int width;
    int height;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed = 0) {
    return qHashMulti(seed, key.image, key.width, key.height);
}

}  // namespace

QImage CellPicture(const QImage& source, QSize size) {
    if (source.isNull()) return source;
    if (source.size() == size) return source;
    // Touched by the GUI thread only. Keys are of pictures that live as long as the program
    // (resources and flames), so the table stays small.
    static QHash<Key, QImage> kept;
    const Key key{source.cacheKey(), size.width(), size.height()};
    auto it = kept.constFind(key);
    if (it != kept.constEnd()) return *it;
    QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    kept.insert(key, scaled);
    return scaled;
}

QImage CellPicture(const QImage& source, QSize size, qreal ratio) {
    if (ratio == 1.0 || source.isNull()) return CellPicture(source, size);
    QImage device = CellPicture(source, (QSizeF(size) * ratio).toSize());
    device.setDevicePixelRatio(ratio);
    return device;
}

}  // namespace ui
