// The stones: a white clamshell stone and a black slate stone, drawn as vectors so that the
// stone bitmaps, the burning stones and the icon share one look at any size.
#pragma once

#include <QImage>
#include <QPointF>

class QPainter;

namespace assetgen {

enum class StoneColour { Black, White };

// Draws a stone of the given radius centred on `centre`, lit from the upper left.
void drawStone(QPainter& painter, QPointF centre, double radius, StoneColour colour);

// Bitmaps 154 (white) and 155 (black): 41 x 41 times `scale`, the stone on pure black, opaque.
// The window keys out exactly (0, 0, 0), so the stone itself never uses that colour.
QImage paintStoneBitmap(StoneColour colour, int scale);

}  // namespace assetgen
