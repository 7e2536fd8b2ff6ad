#include "textures.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace assetgen {
namespace {

int clampChannel(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Grain running down the board: wavy streaks of growth with fine fibres and the odd dark line.
double grain(double x, double y, std::uint32_t seed, double streakScale) {
    const double warp = 26.0 * (fbm(x * 0.004, y * 0.0021, seed, 3) - 0.5);
    const double u = x + warp;
    const double streak = fbm(u * streakScale, y * 0.0035, seed + 11, 4);
    const double fibre = valueNoise(u * 0.8, y * 0.018, seed + 23);
    const double wave = 8.0 * fbm(u * 0.012, y * 0.002, seed + 37, 2);
    const double line = std::pow(0.5 + 0.5 * std::sin(u * 0.23 + wave), 14.0);
    return 0.62 * streak + 0.18 * fibre + 0.20 * line;
}

}  // namespace

QRgb shade(QRgb colour, double factor) {
    return qRgb(clampChannel(qRed(colour) * factor), clampChannel(qGreen(colour) * factor),
                clampChannel(qBlue(colour) * factor));
}

QRgb mix(QRgb a, QRgb b, double t) {
    return qRgb(clampChannel(qRed(a) + (qRed(b) - qRed(a)) * t),
                clampChannel(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                clampChannel(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

QRgb kayaWood(double x, double y) {
    const double g = grain(x, y, 1201U, 0.075);
    const QRgb light = qRgb(232, 192, 126);
    const QRgb dark = qRgb(204, 152, 86);
    return mix(light, dark, std::clamp((g - 0.32) * 1.6, 0.0, 1.0));
}

QRgb walnutWood(double x, double y) {
    const double g = grain(x * 1.3, y, 3407U, 0.11);
    const QRgb light = qRgb(104, 66, 40);
    const QRgb dark = qRgb(54, 32, 19);
    return mix(light, dark, std::clamp((g - 0.28) * 1.7, 0.0, 1.0));
}

QRgb indigoLacquer(double x, double y) {
    // A faint woven texture under the lacquer: two crossing fine noises and a slow cloud.
    const double weave =
        0.5 * (valueNoise(x * 0.9, y * 0.15, 5503U) + valueNoise(x * 0.15, y * 0.9, 5519U));
    const double cloud = fbm(x * 0.01, y * 0.01, 5531U, 3);
    const double factor = 0.94 + 0.06 * weave + 0.10 * (cloud - 0.5);
    return shade(qRgb(34, 45, 74), factor);
}

}  // namespace assetgen
