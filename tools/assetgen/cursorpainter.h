// Cursors 153 (white cuff) and 155 (black cuff): a 32 x 32 pointing hand in the three colours a
// monochrome cursor has (opaque black, opaque white, transparent). The fingertip is the hot spot
// (7, 1), recorded in the PNG's text chunk "hotspot" as "7,1".
#pragma once

#include <QImage>
#include <QPoint>

namespace assetgen {

enum class Cuff { White, Black };

constexpr QPoint kCursorHotSpot(7, 1);

// 32 x 32 times `scale` (the hot spot scales with it).
QImage paintCursor(Cuff cuff, int scale);

}  // namespace assetgen
