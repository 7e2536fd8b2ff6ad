// Button faces, 55 x 31: a small wooden plaque carrying the caption in ink, painted over the
// very pixels of the background where the button sits so that its corners blend in.
#pragma once

#include <QImage>

#include "layout.h"
#include "wording.h"

namespace assetgen {

enum class FaceState { Normal, Hover, Pressed, Disabled };

// `board` is the background bitmap at the same scale; the caption is in `wording`.
QImage paintButtonFace(const QImage& board, layout::Button button, FaceState state, int scale,
                       Wording wording = Wording::Chinese);

}  // namespace assetgen
