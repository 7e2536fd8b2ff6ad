#include "iconpainter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "layout.h"
#include "stonepainter.h"
#include "textures.h"

namespace assetgen {
namespace {

constexpr double kSize = layout::kIconSize;  // the design's units: pixels of the 64 icon
constexpr double kTile = 56.0;               // the wooden tile, leaving room for its shadow
constexpr double kTileOrigin = 3.0;

// Where the lines and stones go. Below 32 pixels five lines and seven stones would run together,
// so the small icons show a closer view: three lines, three black stones held off by one white.
struct Design {
    int lines;
    double firstLine;
    double spacing;
    double stoneRadius;
};

constexpr Design kFullDesign{5, kTileOrigin + 6.0, 11.0, 5.3};
constexpr Design kCloseDesign{3, kTileOrigin + 11.0, 17.0, 7.4};

QImage woodTile(double scale) {
    // The board's own wood, sampled more coarsely so the grain still shows at this size.
    const int size = static_cast<int>(kTile * scale);
    QImage wood(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            wood.setPixel(x, y,
                          kayaWood(200 + (x + 0.5) * 3.0 / scale, 140 + (y + 0.5) * 3.0 / scale));
    return wood;
}

QPointF point(const Design& design, int column, int row) {
    return {design.firstLine + design.spacing * column, design.firstLine + design.spacing * row};
}

// A grid line at design position `at` (the centre of its 64-icon pixel), moved so that it covers
// whole pixels of the icon being drawn and is at least one of them wide.
struct Line {
    double centre;
    double width;
};

Line snapped(double at, double scale) {
    const double deviceWidth = std::max(1.0, std::round(scale));
    const double left = std::round((at - 0.5) * scale);
    return {(left + deviceWidth / 2.0) / scale, deviceWidth / scale};
}

}  // namespace

QImage paintIcon(int size) {
    const double scale = size / kSize;
    const Design& design = size < 32 ? kCloseDesign : kFullDesign;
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
    for (int i = 0; i < design.lines; ++i) {
        const Line line = snapped(design.firstLine + design.spacing * i + 0.5, scale);
        painter.setPen(QPen(QColor(40, 27, 16), line.width));
        painter.drawLine(QPointF(line.centre, kTileOrigin),
                         QPointF(line.centre, kTileOrigin + kTile));
        painter.drawLine(QPointF(kTileOrigin, line.centre),
                         QPointF(kTileOrigin + kTile, line.centre));
    }
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(90, 56, 28, 200), 1.0));
    painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);

    // Black stones in a row along the diagonal, held off by white ones.
    const QPointF half(0.5, 0.5);
    const double r = design.stoneRadius;
    const int last = design.lines - 1;
    if (design.lines == kFullDesign.lines) {
        drawStone(painter, point(design, 3, 1) + half, r, StoneColour::White);
        drawStone(painter, point(design, 1, 3) + half, r, StoneColour::White);
    } else {
        drawStone(painter, point(design, last, 0) + half, r, StoneColour::White);
    }
    for (int i = 0; i <= last; ++i)
        drawStone(painter, point(design, i, i) + half, r, StoneColour::Black);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace assetgen
