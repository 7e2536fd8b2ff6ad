#include "stonepainter.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "layout.h"

namespace assetgen {
namespace {

void drawWhite(QPainter& painter, QPointF c, double r) {
    const QPointF light = c + QPointF(-0.38 * r, -0.42 * r);
    QRadialGradient body(c, r, light);
    body.setColorAt(0.0, QColor(255, 255, 252));
    body.setColorAt(0.55, QColor(238, 236, 229));
    body.setColorAt(0.88, QColor(212, 209, 200));
    body.setColorAt(1.0, QColor(176, 172, 164));
    painter.setBrush(body);
    painter.drawEllipse(c, r, r);

    // Clamshell stones show faint growth bands across their face.
    painter.save();
    QPainterPath disc;
    disc.addEllipse(c, r * 0.97, r * 0.97);
    painter.setClipPath(disc);
    painter.setBrush(Qt::NoBrush);
    for (int band = 0; band < 7; ++band) {
        const double bandRadius = r * (1.1 + 0.28 * band);
        painter.setPen(QPen(QColor(150, 146, 136, 12), r * 0.06));
        painter.drawEllipse(c + QPointF(0, r * 1.25), bandRadius, bandRadius * 0.9);
    }
    painter.restore();
}

void drawBlack(QPainter& painter, QPointF c, double r) {
    const QPointF light = c + QPointF(-0.36 * r, -0.42 * r);
    QRadialGradient body(c, r, light);
    // The darkest tone stays a near-black, so the window's black key never bites into the stone.
    body.setColorAt(0.0, QColor(96, 98, 104));
    body.setColorAt(0.25, QColor(52, 53, 58));
    body.setColorAt(0.7, QColor(30, 31, 35));
    body.setColorAt(1.0, QColor(18, 18, 21));
    painter.setBrush(body);
    painter.drawEllipse(c, r, r);
}

void drawSheen(QPainter& painter, QPointF c, double r, StoneColour colour) {
    // A soft reflection of the light on the polished face.
    const QPointF spot = c + QPointF(-0.36 * r, -0.40 * r);
    QRadialGradient sheen(spot, r * 0.45);
    const int alpha = colour == StoneColour::Black ? 90 : 120;
    sheen.setColorAt(0.0, QColor(255, 255, 255, alpha));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(sheen);
    painter.drawEllipse(spot, r * 0.45, r * 0.45);
}

}  // namespace

void drawStone(QPainter& painter, QPointF centre, double radius, StoneColour colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    if (colour == StoneColour::White) {
        drawWhite(painter, centre, radius);
    } else {
        drawBlack(painter, centre, radius);
    }
    painter.setPen(Qt::NoPen);
    drawSheen(painter, centre, radius, colour);
    painter.restore();
}

QImage paintStoneBitmap(StoneColour colour, int scale) {
    const int size = layout::kStoneSize * scale;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(scale, scale);
    const double half = layout::kStoneSize / 2.0;
    drawStone(painter, QPointF(half, half), half - 0.6, colour);
    painter.end();
    return image;
}

}  // namespace assetgen
