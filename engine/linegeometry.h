// Where every cell lies on the four lines through it.
//
// Every line of the search board is an arithmetic sequence of cell indices, so a line is known
// by its first cell, its stride and its length. Directions: 0 row (growing x), 1 column (growing
// y), 2 diagonal (growing x and y), 3 anti-diagonal (growing x, falling y).
#pragma once

#include <array>
#include <cstdint>

#include "boardtypes.h"

struct LineGeometry {
    std::int16_t start;   // index of the line's first cell
    std::int16_t stride;  // index step to the next cell of the line
    std::uint8_t length;  // cells in the line (1..15)
    std::uint8_t pos;     // position of this cell in the line
    std::uint8_t line;    // which line of its direction (row y, column x, x − y + 14, x + y)
    std::uint8_t slot;    // the line's number among all lines: direction · 29 + line
};
static_assert(sizeof(LineGeometry) == 8, "four of them per cell stay in one cache line");

inline constexpr int LINES_PER_DIRECTION = 2 * BOARD_SIZE - 1;  // 29 diagonals; rows use 15

inline constexpr std::array<std::array<LineGeometry, 4>, BOARD_CELLS> g_lineGeometry = [] {
    std::array<std::array<LineGeometry, 4>, BOARD_CELLS> table{};
    constexpr int last = BOARD_SIZE - 1;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            auto& g = table[x + BOARD_SIZE * y];
            auto put = [](LineGeometry& e, int x0, int y0, int stride, int length, int pos,
                          int line, int d) {
                e = {static_cast<std::int16_t>(x0 + BOARD_SIZE * y0),
                     static_cast<std::int16_t>(stride),
                     static_cast<std::uint8_t>(length),
                     static_cast<std::uint8_t>(pos),
                     static_cast<std::uint8_t>(line),
                     static_cast<std::uint8_t>(d * LINES_PER_DIRECTION + line)};
            };
            put(g[0], 0, y, 1, BOARD_SIZE, x, y, 0);
            put(g[1], x, 0, BOARD_SIZE, BOARD_SIZE, y, x, 1);
            // From where the diagonal leaves the top or left edge.
            const int m = x < y ? x : y;
            const int dl = x > y ? x - y : y - x;
            put(g[2], x - m, y - m, BOARD_SIZE + 1, BOARD_SIZE - dl, m, x - y + last, 2);
            // From where the anti-diagonal leaves the left or bottom edge, ordered by growing x.
            const int y0 = x + y < last ? x + y : last;
            const int x0 = x + y - y0;
            const int da = x + y > last ? x + y - last : last - x - y;
            put(g[3], x0, y0, 1 - BOARD_SIZE, BOARD_SIZE - da, x - x0, x + y, 3);
        }
    }
    return table;
}();
