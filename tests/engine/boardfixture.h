// Small helpers for building search boards in tests.
#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "boardtypes.h"

using Board = std::array<unsigned char, BOARD_CELLS>;

inline int Cell(int x, int y) {
    return x + BOARD_SIZE * y;
}

// A board holding the given (x, y) stones of code 0 and of code 1.
Board MakeBoard(std::initializer_list<std::pair<int, int>> code0,
                std::initializer_list<std::pair<int, int>> code1 = {});

// A board where every cell is empty, code 0 or code 1 at random, with roughly `density`
// percent stones, drawn from a private generator.
Board RandomBoard(unsigned seed, int density);

// Builds a board from 15 strings of 15 characters, row y = 0 first: '.' empty, 'X' code 0,
// 'O' code 1.
Board BoardFromRows(const std::array<const char*, BOARD_SIZE>& rows);

// Fixes the engine's clock so that keys and draws repeat from run to run.
void UseFixedClock();
