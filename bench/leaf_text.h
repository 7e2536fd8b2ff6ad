// The leaves' text form, shared by the tools that write, judge and fit them: a board of 225
// points row by row, x for the side to move, o for the other side, . for empty; a judged leaf
// has a value after it, with a forced result written as plus or minus JUDGED_WIN.
#pragma once

#include <array>
#include <cstring>

#include "threatboard.h"

namespace contender {

inline constexpr int JUDGED_WIN = 100000;

// The board of a leaf as the search takes it (0 the side to move, 1 the other side, 2 empty);
// false for a line cut short.
inline bool CellsOfLeaf(const char* text, std::array<unsigned char, SIZE * SIZE>& cells) {
    if (std::strlen(text) != SIZE * SIZE) return false;
    for (int i = 0; i < SIZE * SIZE; ++i) {
        cells[i] = text[i] == 'x' ? 0 : text[i] == 'o' ? 1 : 2;
    }
    return true;
}

}  // namespace contender
