// A deliberately literal second implementation of the search, to check the engine's own (faster)
// one against on many boards and whole games.
//
// It does at every node what the engine did before it kept a tally of the position: the
// game-over test and every leaf ask the attached evaluator about the whole board, and the moves
// come from a plain scan of the board and two merge sorts.
#pragma once

#include <cstdint>

#include "boardtypes.h"
#include "historyheuristic.h"
#include "searchengine.h"
#include "transpositiontable.h"

// The candidate moves of board written plainly: every empty cell of the stones' bounding
// rectangle grown by one line, in scan order, then SortMoves by position value.
int ReferenceGenerateMoves(const unsigned char* board, SCOREDMOVE* list);

class CReferenceSearch : public CTranspositionTable,
                         public CHistoryHeuristic,
                         public CSearchEngine {
public:
    bool FindBestMove(unsigned char* board, int colour) override;
    std::int32_t SearchNode(int depth, int alpha, int beta);

    std::int32_t m_nRootValue = 0;  // what the root returned (m_nNodes counts the calls)

private:
    SCOREDMOVE m_lists[10][BOARD_CELLS];
};
