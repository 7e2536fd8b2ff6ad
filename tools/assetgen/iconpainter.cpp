#include "iconpainter.h"

#include <QPainter>
#include <QPainterPath>

#include "layout.h"
#include "stonepainter.h"
#include "textures.h"

namespace assetgen {
namespace {

constexpr double kSize = layout::kIconSize;
constexpr double kTile = 56.0;  // the wooden tile, leaving room for its shadow
constexpr double kTileOrigin = 3.0;
constexpr double kSpacing = 11.0;  // grid spacing on the tile
constexpr double kFirstLine = kTileOrigin + 6.0;

QImage woodTile(int scale) {
    // The board's own wood, sampled more coarsely so the grain still shows at this size.
    const int size = static_cast<int>(kTile) * scale;
    QImage wood(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            wood.setPixel(x, y,
                          kayaWood(200 + (x + 0.5) * 3.0 / scale, 140 + (y + 0.5) * 3.0 / scale));
    return wood;
}

QPointF point(int column, int row) {
    return {kFirstLine + kSpacing * column, kFirstLine + kSpacing * row};
}

}  // namespace

QImage paintIcon(int scale) {
    const int size = layout::kIconSize * scale;
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QRectF tile(kTileOrigin, kTileOrigin, kTile, kTile);
    QPainterPath outline;
    outline.addRoundedRect(tile, 9, 9);

    // A soft shadow below and to the right.
    painter.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        painter.setBrush(QColor(0, 0, 0, 34));
        painter.drawRoundedRect(tile.translated(i * 0.7, i * 0.9), 9, 9);
    }

    painter.save();
    painter.setClipPath(outline);
    painter.drawImage(tile, woodTile(scale));
    QLinearGradient light(tile.topLeft(), tile.bottomRight());
    light.setColorAt(0.0, QColor(255, 245, 220, 50));
    light.setColorAt(1.0, QColor(90, 50, 20, 50));
    painter.fillRect(tile, light);
    painter.setPen(QPen(QColor(40, 27, 16), 1.0));
    for (int i = 0; i < 5; ++i) {
        const double at = kFirstLine + kSpacing * i + 0.5;
        painter.drawLine(QPointF(at, kTileOrigin), QPointF(at, kTileOrigin + kTile));
        painter.drawLine(QPointF(kTileOrigin, at), QPointF(kTileOrigin + kTile, at));
    }
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(90, 56, 28, 200), 1.0));
    painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);

    // Five black stones in a row along the diagonal, held off by two white ones.
    const QPointF half(0.5, 0.5);
    constexpr double kRadius = 5.3;
    drawStone(painter, point(3, 1) + half, kRadius, StoneColour::White);
    drawStone(painter, point(1, 3) + half, kRadius, StoneColour::White);
    for (int i = 0; i < 5; ++i) drawStone(painter, point(i, i) + half, kRadius, StoneColour::Black);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace assetgen
