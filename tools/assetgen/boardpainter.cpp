#include "boardpainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "layout.h"
#include "textures.h"

namespace assetgen {
namespace {

using namespace layout;

constexpr QRgb kLineColour = qRgb(40, 27, 16);

// Share of a blurred rectangle [l, r) x [t, b) that covers (x, y): the soft shadow of the slab.
double blurredCoverage(double x, double y, double l, double t, double r, double b, double blur) {
    auto edge = [blur](double v) { return 0.5 * (1.0 + std::erf(v / (blur * std::sqrt(2.0)))); };
    return (edge(x - l) - edge(x - r)) * (edge(y - t) - edge(y - b));
}

QRgb slabPixel(double x, double y) {
    // Light from the upper left: the slab brightens a little there and darkens towards its far
    // corner; its rim darkens as a bevelled edge would.
    const double diagonal =
        ((x - kBoardLeft) + (y - kBoardTop)) / (2.0 * (kBoardRight - kBoardLeft));
    const double rim = std::min({x - kBoardLeft, kBoardRight - x, y - kBoardTop, kBoardBottom - y});
    const double factor = 1.035 - 0.07 * diagonal - 0.06 * std::exp(-rim / 10.0);
    return shade(kayaWood(x, y), factor);
}

QRgb panelPixel(double x, double y) {
    // The panel is sunk into the frame: its upper and left edges lie in shadow.
    const double fromTop = y - kPanelTop;
    const double fromLeft = x - kPanelLeft;
    const double factor = 1.0 - 0.45 * std::exp(-fromTop / 3.0) - 0.45 * std::exp(-fromLeft / 3.0);
    return shade(indigoLacquer(x, y), std::max(factor, 0.4));
}

QRgb framePixel(double x, double y) {
    const double shadow = blurredCoverage(x, y, kBoardLeft + 4, kBoardTop + 6, kBoardRight + 4,
                                          kBoardBottom + 6, 5.0);
    const double edge = std::min({x, kWindowWidth - x, y, kWindowHeight - y});
    const double factor = (1.0 - 0.6 * shadow) * (1.0 - 0.25 * std::exp(-edge / 2.5));
    return shade(walnutWood(x, y), factor);
}

void paintSurfaces(QImage& image, int scale) {
    for (int py = 0; py < image.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        const double y = (py + 0.5) / scale;
        for (int px = 0; px < image.width(); ++px) {
            const double x = (px + 0.5) / scale;
            if (x >= kBoardLeft && x < kBoardRight && y >= kBoardTop && y < kBoardBottom) {
                line[px] = slabPixel(x, y);
            } else if (x >= kPanelLeft && x < kPanelRight && y >= kPanelTop && y < kPanelBottom) {
                line[px] = panelPixel(x, y);
            } else {
                line[px] = framePixel(x, y);
            }
        }
    }
}

void paintSlabEdges(QPainter& painter) {
    const double w = kBoardRight - kBoardLeft;
    const double h = kBoardBottom - kBoardTop;
    painter.fillRect(QRectF(kBoardLeft, kBoardTop, w, 1), QColor(255, 236, 196, 120));
    painter.fillRect(QRectF(kBoardLeft, kBoardTop + 1, 1, h - 1), QColor(255, 236, 196, 90));
    painter.fillRect(QRectF(kBoardLeft, kBoardBottom - 1, w, 1), QColor(60, 34, 14, 150));
    painter.fillRect(QRectF(kBoardRight - 1, kBoardTop, 1, h - 1), QColor(60, 34, 14, 130));
}

// Lines are solid and pixel-aligned (no antialiasing): every line pixel is the line colour and
// the wood either side is untouched. The outer square is doubled outwards for a firmer border.
void paintGrid(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor line(kLineColour);
    const double length = kGridEnd - kGridOrigin + 1;
    for (int i = 0; i < kLineCount; ++i) {
        const double at = kGridOrigin + kCellSize * i;
        painter.fillRect(QRectF(at, kGridOrigin, 1, length), line);
        painter.fillRect(QRectF(kGridOrigin, at, length, 1), line);
    }
    const double outer = length + 2;
    painter.fillRect(QRectF(kGridOrigin - 1, kGridOrigin - 1, 1, outer), line);
    painter.fillRect(QRectF(kGridEnd + 1, kGridOrigin - 1, 1, outer), line);
    painter.fillRect(QRectF(kGridOrigin - 1, kGridOrigin - 1, outer, 1), line);
    painter.fillRect(QRectF(kGridOrigin - 1, kGridEnd + 1, outer, 1), line);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(line);
    constexpr int kStars[5][2] = {{3, 3}, {11, 3}, {7, 7}, {3, 11}, {11, 11}};
    for (const auto& star : kStars) {
        // The centre of the line pixel, so the dot sits evenly across the crossing lines.
        const QPointF centre(kGridOrigin + kCellSize * star[0] + 0.5,
                             kGridOrigin + kCellSize * star[1] + 0.5);
        painter.drawEllipse(centre, 3.6, 3.6);
    }
}

}  // namespace

QImage paintBoard(int scale, Wording wording) {
    QImage image(kWindowWidth * scale, kWindowHeight * scale, QImage::Format_RGB32);
    paintSurfaces(image, scale);

    QPainter painter(&image);
    painter.scale(scale, scale);
    paintSlabEdges(painter);
    paintGrid(painter);
    paintStripDecoration(painter, wording);
    painter.end();
    return image;
}

}  // namespace assetgen
