// docs/assets.png: every picture at 1:1 on a neutral grey, the cursors also enlarged, each
// labelled with its resource alias, so that a reviewer sees the whole set at a glance.
#pragma once

#include <QImage>
#include <vector>

#include "assetset.h"

namespace assetgen {

QImage contactSheet(const std::vector<GeneratedAsset>& assets, int scale);

}  // namespace assetgen
