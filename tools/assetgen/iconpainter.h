// Icon 128: a corner of the board with a line of stones on it, 64 x 64 with alpha, and the same
// picture at the other sizes a desktop asks for, each drawn at its size with lines on whole pixels.
#pragma once

#include <QImage>

namespace assetgen {

// `size` x `size` pixels; 64 is the icon the window shows.
QImage paintIcon(int size);

}  // namespace assetgen
