// How client pixels meet the intersections of the board. Plain C++, so tests and the window
// share one piece of arithmetic.
//
// Intersection (x, y) sits at client pixel (left + x·cellWidth, top + y·cellHeight). A pointer
// is in reach of an intersection when its distance, truncated to whole pixels, is at most half
// a cell: with integer pixels that is dx² + dy² < 441, a disc of radius 21 open at its rim.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/boardtypes.h"

// An intersection (x = column from the left, y = row from the top), or a history entry.
using CellPos = std::pair<std::int32_t, std::int32_t>;

struct BoardGeometry {
    int left;
    int top;
    int cellWidth;
    int cellHeight;
};

// The intersection in reach of client pixel (px, py). Of the four around the pixel the first in
// the order (i0, j0), (i1, j0), (i1, j1), (i0, j1) wins, so a point exactly halfway between two
// goes to the left or the upper one. A reach that lands off the board (column 15, say) is a miss.
inline bool PixelToCellAt(const BoardGeometry& g, int px, int py, CellPos& cell) {
    const int i0 = (px - g.left) / g.cellWidth;  // truncates toward zero, as intended
    const int j0 = (py - g.top) / g.cellHeight;
    const CellPos candidates[4] = {{i0, j0}, {i0 + 1, j0}, {i0 + 1, j0 + 1}, {i0, j0 + 1}};
    const int half = g.cellWidth / 2;
    for (const CellPos& c : candidates) {
        const int dx = px - (g.left + c.first * g.cellWidth);
        const int dy = py - (g.top + c.second * g.cellHeight);
        const int d = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
        if (d > half) continue;
        if (c.first < 0 || c.first >= BOARD_SIZE || c.second < 0 || c.second >= BOARD_SIZE) {
            return false;
        }
        cell = c;
        return true;
    }
    return false;
}

// Index of intersection (x, y) in the window's board, which is stored column by column.
constexpr int BoardIndex(int x, int y) {
    return x * BOARD_SIZE + y;
}

// Index of (x, y) in the engine's search board, the transpose.
constexpr int SearchIndex(int x, int y) {
    return x + BOARD_SIZE * y;
}
