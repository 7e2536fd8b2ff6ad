// Background bitmap 151: the board slab with its grid on a walnut frame, and the lacquer panel of
// the strip at the right with the title, the ornament and the sockets the buttons sit in.
#pragma once

#include <QImage>

#include "wording.h"

class QPainter;

namespace assetgen {

// 860 x 630 times `scale`, opaque (RGB32), with the strip's words in `wording`.
QImage paintBoard(int scale, Wording wording = Wording::Chinese);

// The part of the strip decoration painted over the lacquer (title, sockets, ornament); painted
// in 1x units on a painter already scaled.
void paintStripDecoration(QPainter& painter, Wording wording);

}  // namespace assetgen
