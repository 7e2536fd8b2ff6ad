// The burning stone of a winning line: PNG 165..169 (black) and 170..174 (white), five frames that
// loop, 171 x 171 with alpha. The window shrinks them to the 40 x 40 cell over the stone, so the
// flames are bold tongues with a bright core rather than fine detail.
#pragma once

#include <QImage>

#include "stonepainter.h"

namespace assetgen {

constexpr int kFlameFrames = 5;

// `frame` is 0..4; frame 4 leads smoothly back into frame 0.
QImage paintFlameFrame(StoneColour colour, int frame, int scale);

}  // namespace assetgen
