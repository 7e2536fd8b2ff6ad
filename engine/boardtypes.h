// Board geometry, stone codes and the move record shared by the whole computer player.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int BOARD_SIZE = 15;
inline constexpr int BOARD_CELLS = BOARD_SIZE * BOARD_SIZE;

// Cell codes, one byte per intersection.
inline constexpr unsigned char NOSTONE = 255;
inline constexpr unsigned char BLACK = 0;
inline constexpr unsigned char WHITE = 1;

// A candidate or chosen move. `score` is an ordering key: the position value when the
// generator lists the move, its history score once the search has reordered the list.
struct SCOREDMOVE {
    std::uint8_t x;
    std::uint8_t y;
    std::int32_t score;
};

// Distance of (x, y) to the nearest board edge: 0 on the rim, 7 at the centre.
inline constexpr std::array<std::array<int, BOARD_SIZE>, BOARD_SIZE> g_posValue = [] {
    std::array<std::array<int, BOARD_SIZE>, BOARD_SIZE> table{};
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            int d = x;
            if (y < d) d = y;
            if (BOARD_SIZE - 1 - x < d) d = BOARD_SIZE - 1 - x;
            if (BOARD_SIZE - 1 - y < d) d = BOARD_SIZE - 1 - y;
            table[x][y] = d;
        }
    }
    return table;
}();
