// Candidate moves of a position: every empty intersection inside the stones' bounding rectangle
// grown by one line, highest position value first, then in row-by-row scan order.
#pragma once

#include <cstdint>

#include "boardtypes.h"

// Lists are indexed by the remaining depth of the node that asks, so a search may not go
// deeper than this.
inline constexpr int MAX_SEARCH_DEPTH = 9;

class CMoveGenerator {
public:
    CMoveGenerator();
    virtual ~CMoveGenerator() = default;

    // score = 0 in every record of every list.
    void ClearScores();

    // Fills list ply from its first record and returns the number of moves listed.
    std::int32_t GenerateMoves(const unsigned char* board, int ply);

    SCOREDMOVE m_moveLists[MAX_SEARCH_DEPTH + 1][BOARD_CELLS];
    std::int32_t m_nGenerated = 0;
};
