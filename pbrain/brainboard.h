// The brain's record of the game, kept in the engine's own layout so that a search needs only a
// copy: cell (x, y) at x + 15·y, the brain's stones as code 0 (the side to move whenever the
// manager asks for a move), the opponent's as code 1, NOSTONE empty.
#pragma once

#include <array>

#include "boardtypes.h"

inline constexpr unsigned char OWN_STONE = 0;
inline constexpr unsigned char OPPONENT_STONE = 1;

class CBrainBoard {
public:
    CBrainBoard() { Clear(); }

    void Clear() { m_cells.fill(NOSTONE); }

    static bool OnBoard(int x, int y) {
        return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE;
    }
    // Callers check OnBoard first.
    unsigned char At(int x, int y) const { return m_cells[Index(x, y)]; }
    void Set(int x, int y, unsigned char code) { m_cells[Index(x, y)] = code; }

    int Count(unsigned char code) const {
        int n = 0;
        for (unsigned char c : m_cells) n += c == code ? 1 : 0;
        return n;
    }
    bool Full() const { return Count(NOSTONE) == 0; }

    const std::array<unsigned char, BOARD_CELLS>& Cells() const { return m_cells; }

private:
    static int Index(int x, int y) { return x + BOARD_SIZE * y; }

    std::array<unsigned char, BOARD_CELLS> m_cells;
};
