// Procedural surfaces: the light kaya wood of the board, the dark walnut of the frame and the
// indigo lacquer of the side panel. Each gives the colour at a point in 1x pixel units, so a 2x
// render samples the same surface twice as finely.
#pragma once

#include <QRgb>

namespace assetgen {

QRgb kayaWood(double x, double y);
QRgb walnutWood(double x, double y);
QRgb indigoLacquer(double x, double y);

// Colour scaled by `factor` (1 = unchanged), clamped to the valid range.
QRgb shade(QRgb colour, double factor);

// Straight mix of two colours; t = 0 gives `a`.
QRgb mix(QRgb a, QRgb b, double t);

}  // namespace assetgen
