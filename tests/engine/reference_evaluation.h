// A deliberately literal second implementation of the evaluation, written cell by cell from
// coordinates, to check the engine's own (faster) one against on many boards.
#pragma once

#include <array>
#include <cstdint>

#include "boardtypes.h"

struct ReferenceResult {
    std::int32_t score;
    std::array<std::array<std::int32_t, 4>, BOARD_CELLS> records;
};

ReferenceResult ReferenceEvaluate(const unsigned char* board, int side);
