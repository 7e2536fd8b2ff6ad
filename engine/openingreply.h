// The computer's first reply of a game: a random empty point of the centre 7 × 7 square.
//
// Columns 4..10 in the outer loop, rows 4..10 in the inner one; every empty point costs one draw
// of the process's generator and is taken on a 1-in-20 draw; the scan repeats until one is taken.
// The game and the pbrain brain both answer a lone first stone this way.
#pragma once

#include <utility>

#include "boardtypes.h"
#include "random.h"

inline constexpr int OPENING_FIRST = BOARD_SIZE / 2 - 3;
inline constexpr int OPENING_LAST = BOARD_SIZE / 2 + 3;
inline constexpr int OPENING_ODDS = 20;

// isEmpty(x, y) tells whether the intersection is free; the square must hold a free one.
template <class IsEmpty>
std::pair<int, int> OpeningReply(IsEmpty isEmpty) {
    for (;;) {
        for (int x = OPENING_FIRST; x <= OPENING_LAST; ++x) {
            for (int y = OPENING_FIRST; y <= OPENING_LAST; ++y) {
                if (isEmpty(x, y) && DrawRandom() % OPENING_ODDS == 0) return {x, y};
            }
        }
    }
}
