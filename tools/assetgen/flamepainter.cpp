#include "flamepainter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "layout.h"
#include "rng.h"

namespace assetgen {
namespace {

constexpr double kSize = layout::kFlameSize;
constexpr double kCentre = kSize / 2.0;
// The stone bitmap's radius, carried through its 41 -> 40 and this picture's 171 -> 40 scaling,
// so the stone drawn here lies exactly over the one on the board.
constexpr double kStoneRadius = (layout::kStoneSize / 2.0 - 0.6) * 40.0 / 41.0 * kSize / 40.0;

// One tongue of flame. Every quantity that moves does so with whole periods over the five
// frames, which is what makes the loop seamless.
struct Tongue {
    QPointF base;
    double halfWidth;
    double height;
    double sway;
    std::array<double, 4> phases;
};

struct Layer {
    QColor body;
    double widthFactor;
    double heightFactor;
    double baseShift;  // sideways, so the layers do not nest like a drawing of a flame
};

std::vector<Tongue> makeTongues() {
    Rng rng(0xF1A3E5ULL);
    std::vector<Tongue> tongues;
    constexpr int kCount = 9;
    for (int i = 0; i < kCount; ++i) {
        // Bases along the lower rim of the stone, from its left side round to its right side.
        const double t = static_cast<double>(i) / (kCount - 1);
        const double angle = std::numbers::pi * (0.95 - 0.9 * t);  // 171 deg .. 9 deg, below
        const QPointF base(kCentre + 0.72 * kStoneRadius * std::cos(angle),
                           kCentre + 0.5 * kStoneRadius * std::sin(angle) + 14.0);
        // Tongues at the sides climb past the top of the stone; the middle ones stay lower so
        // that the stone's face shows through.
        const double side = std::abs(t - 0.5) * 2.0;
        const double height = 72.0 + 22.0 * side * side + rng.range(-6.0, 6.0);
        Tongue tongue{base, rng.range(15.0, 20.0), height, rng.range(5.0, 11.0), {}};
        for (double& phase : tongue.phases) phase = rng.range(0.0, 2.0 * std::numbers::pi);
        tongues.push_back(tongue);
    }
    return tongues;
}

QPainterPath tonguePath(QPointF base, double halfWidth, double height, double tipShift) {
    const QPointF tip = base + QPointF(tipShift, -height);
    QPainterPath path;
    path.moveTo(base + QPointF(-halfWidth, 0));
    path.cubicTo(base + QPointF(-halfWidth, -height * 0.45),
                 tip + QPointF(-halfWidth * 0.2 - tipShift * 0.6, height * 0.35), tip);
    path.cubicTo(tip + QPointF(halfWidth * 0.2 - tipShift * 0.6, height * 0.35),
                 base + QPointF(halfWidth, -height * 0.45), base + QPointF(halfWidth, 0));
    path.cubicTo(base + QPointF(halfWidth, halfWidth * 0.8),
                 base + QPointF(-halfWidth, halfWidth * 0.8), base + QPointF(-halfWidth, 0));
    return path;
}

void paintTongues(QPainter& painter, const std::vector<Tongue>& tongues, const Layer& layer,
                  double phase) {
    for (const Tongue& t : tongues) {
        const double h =
            t.height * layer.heightFactor *
            (1.0 + 0.16 * std::sin(phase + t.phases[0]) + 0.07 * std::sin(2 * phase + t.phases[1]));
        const double w =
            t.halfWidth * layer.widthFactor * (1.0 + 0.10 * std::sin(phase + t.phases[2]));
        const double shift = t.sway * std::sin(phase + t.phases[3]);
        const QPointF base = t.base + QPointF(layer.baseShift, 0);
        QLinearGradient fill(base, base + QPointF(shift, -h));
        QColor solid = layer.body;
        QColor clear = layer.body;
        clear.setAlpha(0);
        fill.setColorAt(0.0, solid);
        fill.setColorAt(0.45, solid);
        fill.setColorAt(1.0, clear);
        painter.setBrush(fill);
        painter.drawPath(tonguePath(base, w, h, shift));
    }
}

// Nothing may end in a hard edge at the border of the picture: the last few pixels fade out.
void fadeBorder(QImage& image, int scale) {
    const double band = 8.0 * scale;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // 0 on the outermost pixels, which are thus fully transparent.
            const double edge = std::min({x, y, image.width() - 1 - x, image.height() - 1 - y});
            if (edge >= band) continue;
            const double t = edge / band;
            const double keep = t * t * (3.0 - 2.0 * t);
            const QRgb p = line[x];
            auto f = [keep](int c) { return static_cast<int>(std::lround(c * keep)); };
            line[x] = qRgba(f(qRed(p)), f(qGreen(p)), f(qBlue(p)), f(qAlpha(p)));
        }
    }
}

void paintGlow(QPainter& painter, double phase) {
    const double pulse = 1.0 + 0.05 * std::sin(phase);
    QRadialGradient glow(QPointF(kCentre, kCentre + 10), kSize * 0.62 * pulse);
    glow.setColorAt(0.0, QColor(255, 140, 30, 150));
    glow.setColorAt(0.6, QColor(230, 80, 10, 80));
    glow.setColorAt(1.0, QColor(200, 40, 0, 0));
    painter.setBrush(glow);
    painter.drawRect(QRectF(0, 0, kSize, kSize));
}

void paintFirelitStone(QPainter& painter, StoneColour colour) {
    drawStone(painter, QPointF(kCentre, kCentre), kStoneRadius, colour);
    // Firelight from below warms the stone's face.
    QRadialGradient light(QPointF(kCentre, kCentre + kStoneRadius), kStoneRadius * 1.6);
    light.setColorAt(0.0, QColor(255, 150, 40, colour == StoneColour::White ? 170 : 140));
    light.setColorAt(1.0, QColor(255, 120, 20, 0));
    painter.setBrush(light);
    painter.drawEllipse(QPointF(kCentre, kCentre), kStoneRadius, kStoneRadius);
}

}  // namespace

QImage paintFlameFrame(StoneColour colour, int frame, int scale) {
    const int size = layout::kFlameSize * scale;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);

    const double phase = 2.0 * std::numbers::pi * frame / kFlameFrames;
    static const std::vector<Tongue> tongues = makeTongues();

    paintGlow(painter, phase);
    paintFirelitStone(painter, colour);
    // The fire is in front of the stone and climbs over its face; the outer flames are partly
    // transparent so the stone still reads through them. Each layer is hotter, narrower, lower.
    paintTongues(painter, tongues, {QColor(220, 60, 10, 80), 1.45, 1.1, 0.0}, phase);
    paintTongues(painter, tongues, {QColor(214, 52, 10, 185), 1.1, 1.0, 0.0}, phase);
    paintTongues(painter, tongues, {QColor(240, 100, 20, 200), 0.9, 0.74, 5.0}, phase + 0.7);
    paintTongues(painter, tongues, {QColor(255, 168, 48, 210), 0.68, 0.52, -4.0}, phase + 1.4);
    paintTongues(painter, tongues, {QColor(255, 236, 170, 225), 0.4, 0.32, 2.5}, phase + 2.1);
    painter.end();
    fadeBorder(image, scale);
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace assetgen
