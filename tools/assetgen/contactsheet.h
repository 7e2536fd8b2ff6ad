// docs/assets.png: every picture at 1:1 on a neutral grey, the cursors also enlarged, each
// labelled with its resource alias, so that a reviewer sees the whole set at a glance.
// docs/assets@2x.png: the same sheet drawn twice as large from the 2x pictures, and the icon at
// all its sizes.
#pragma once

#include <QImage>
#include <vector>

#include "assetset.h"

namespace assetgen {

// `scale` 1 or 2: the sheet of the pictures drawn at that scale.
QImage contactSheet(const std::vector<GeneratedAsset>& assets, int scale);

}  // namespace assetgen
