// The referee's measurement: the unbroken run of one colour through a stone just placed.
// Plain C++ over the window's board (cell (x, y) at x·15 + y).
//
// Directions are tested in the order row, column, rising diagonal, falling diagonal; the first
// with five or more decides. `from` and `to` are columns, except for the column direction, where
// they are rows.
#pragma once

#include <optional>

#include "boardgeometry.h"

// Verdicts left in m_nMoveResult. Readers of the five only ever compare with MOVE_FIVE.
inline constexpr int MOVE_FIVE = 0;
inline constexpr int MOVE_GOES_ON = -1;
// The last free intersection was filled without a five: the game is drawn.
inline constexpr int MOVE_BOARD_FULL = 1;

enum : int { DIR_NONE = -1, DIR_ROW = 0, DIR_COLUMN = 1, DIR_RISING = 2, DIR_FALLING = 3 };

struct FiveRun {
    int direction;
    int from;
    int to;
    bool operator==(const FiveRun&) const = default;
};

// The winning run through (x, y) for `colour`, if any. The cell (x, y) itself is not read: it
// counts as the colour's, since the caller has just put the stone there.
inline std::optional<FiveRun> FindFiveRun(const unsigned char* board, int x, int y, int colour) {
    // Step towards the upper end of each direction (column +1; for the column direction row +1).
    constexpr int STEP[4][2] = {{1, 0}, {0, 1}, {1, -1}, {1, 1}};
    const auto holds = [&](int cx, int cy) {
        return cx >= 0 && cx < BOARD_SIZE && cy >= 0 && cy < BOARD_SIZE &&
               board[BoardIndex(cx, cy)] == static_cast<unsigned char>(colour);
    };
    for (int direction = DIR_ROW; direction <= DIR_FALLING; ++direction) {
        const int dx = STEP[direction][0];
        const int dy = STEP[direction][1];
        int low = 0;
        while (holds(x - (low + 1) * dx, y - (low + 1) * dy)) ++low;
        int high = 0;
        while (holds(x + (high + 1) * dx, y + (high + 1) * dy)) ++high;
        if (low + high + 1 >= 5) {
            const int at = direction == DIR_COLUMN ? y : x;
            return FiveRun{direction, at - low, at + high};
        }
    }
    return std::nullopt;
}

// The cell k of a run through the last stone (lastX, lastY), k a column (a row for DIR_COLUMN).
inline CellPos RunCell(int direction, int k, int lastX, int lastY) {
    switch (direction) {
        case DIR_ROW:
            return {k, lastY};
        case DIR_COLUMN:
            return {lastX, k};
        case DIR_RISING:
            return {k, lastY + lastX - k};
        default:
            return {k, lastY - lastX + k};
    }
}
