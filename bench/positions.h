// A fixed suite of search-board positions for benchmarks and the play-signature test.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "boardtypes.h"

struct BenchPosition {
    std::string name;
    std::array<unsigned char, BOARD_CELLS> board;  // search board, code 0 to move
    int stones;
};

// The same positions on every run: drawn from a private fixed-seed generator, never from the
// process-wide one. None holds a five.
const std::vector<BenchPosition>& BenchPositions();

// Twenty-five middle-game positions of 22 to 41 stones, taken from games the engine played
// against itself from varied openings. None holds a five or a decisive threat for either side, so
// every search of them has to look at the whole tree: what search speed is measured on.
const std::vector<BenchPosition>& BenchMidgamePositions();

// A board with `stones` stones of a plausible game (alternating codes, clustered play).
std::array<unsigned char, BOARD_CELLS> BenchBoard(int stones, unsigned seed);
