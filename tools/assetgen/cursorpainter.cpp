#include "cursorpainter.h"

#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "layout.h"

namespace assetgen {
namespace {

// Pixels whose centre lies inside `shape` (no antialiasing: a cursor has no half tones).
QImage rasterise(const QPainterPath& shape, int scale) {
    const int size = layout::kCursorSize * scale;
    QImage mask(size, size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(shape);
    return mask;
}

bool inside(const QImage& mask, int x, int y) {
    return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() &&
           mask.constScanLine(y)[x] != 0;
}

// Paints one part of the hand over what is already there: its outline (the pixels within `width`
// of the part, on the cross, so curves stay thin) in black, then its face.
void stampPart(QImage& cursor, const QImage& mask, QRgb face, int width) {
    for (int y = 0; y < cursor.height(); ++y) {
        for (int x = 0; x < cursor.width(); ++x) {
            if (inside(mask, x, y)) continue;
            bool edge = false;
            for (int d = 1; d <= width && !edge; ++d)
                edge = inside(mask, x - d, y) || inside(mask, x + d, y) || inside(mask, x, y - d) ||
                       inside(mask, x, y + d);
            if (edge) cursor.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    }
    for (int y = 0; y < cursor.height(); ++y)
        for (int x = 0; x < cursor.width(); ++x)
            if (inside(mask, x, y)) cursor.setPixel(x, y, face);
}

QPainterPath roundedPart(double left, double top, double right, double bottom, double radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, right - left, bottom - top), radius, radius);
    return path;
}

QPainterPath thumb() {
    QPainterPath path;
    path.moveTo(6.0, 18.0);
    path.lineTo(3.2, 14.6);
    path.cubicTo(2.0, 13.4, 0.4, 14.6, 1.2, 16.4);
    path.lineTo(5.0, 24.5);
    path.lineTo(7.0, 24.5);
    path.closeSubpath();
    return path;
}

}  // namespace

QImage paintCursor(Cuff cuff, int scale) {
    const int size = layout::kCursorSize * scale;
    QImage cursor(size, size, QImage::Format_ARGB32);
    cursor.fill(Qt::transparent);
    const QRgb white = qRgba(255, 255, 255, 255);

    // Back to front, so that each finger's outline separates it from the one behind.
    const std::vector<QPainterPath> hand = {
        roundedPart(5.0, 15.0, 25.0, 27.0, 4.0),  // palm
        thumb(),
        roundedPart(22.0, 14.0, 25.0, 21.0, 1.5),  // little finger
        roundedPart(17.0, 11.5, 21.0, 20.0, 2.0),  // ring finger
        roundedPart(11.0, 9.5, 16.0, 19.0, 2.5),   // middle finger
        roundedPart(5.0, 2.0, 10.0, 19.0, 2.5),    // index finger, its tip at the hot spot
    };
    for (const QPainterPath& part : hand) stampPart(cursor, rasterise(part, scale), white, scale);

    const QRgb cuffFace = cuff == Cuff::White ? white : qRgba(0, 0, 0, 255);
    stampPart(cursor, rasterise(roundedPart(6.0, 27.0, 24.0, 31.0, 0.0), scale), cuffFace, scale);

    const QPoint hot = kCursorHotSpot * scale;
    cursor.setText(QStringLiteral("hotspot"), QStringLiteral("%1,%2").arg(hot.x()).arg(hot.y()));
    return cursor;
}

}  // namespace assetgen
