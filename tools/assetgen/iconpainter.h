// Icon 128: 64 x 64 with alpha, a corner of the board with a line of stones on it.
#pragma once

#include <QImage>

namespace assetgen {

QImage paintIcon(int scale);

}  // namespace assetgen
