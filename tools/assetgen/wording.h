// The languages the pictures with words on them are drawn in: the program's own Chinese, and
// English for everyone else. Only the button faces and the board's strip carry words; every other
// picture has one drawing for all.
#pragma once

namespace assetgen {

enum class Wording { Chinese, English };

}  // namespace assetgen
