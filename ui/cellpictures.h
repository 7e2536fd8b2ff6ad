// Pictures made to the size of a cell square, kept once made.
//
// Stones (41 × 41) and flames (171 × 171) are drawn into 40 × 40 cell squares up to 225 times
// a tick. Scaling them once and keeping the result makes a tick cost a fraction of a
// millisecond instead of several.
#pragma once

#include <QImage>
#include <QSize>

namespace ui {

// `source` smoothly scaled to `size`; the result is kept per source picture and size.
QImage CellPicture(const QImage& source, QSize size);

// The same for a screen of device pixel ratio `ratio`: `size` is logical, the picture holds
// size × ratio device pixels (smoothly scaled from `source`) and carries the ratio. At ratio 1
// it is exactly CellPicture(source, size).
QImage CellPicture(const QImage& source, QSize size, qreal ratio);

}  // namespace ui
