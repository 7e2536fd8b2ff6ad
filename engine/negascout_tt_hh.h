// The computer player: fixed-depth NegaScout with a transposition table and history ordering.
#pragma once

#include <cstdint>

#include "historyheuristic.h"
#include "patterntally.h"
#include "searchengine.h"
#include "transpositiontable.h"

class CNegaScout_TT_HH : public CTranspositionTable,
                         public CHistoryHeuristic,
                         public CSearchEngine {
public:
    CNegaScout_TT_HH() = default;

    bool FindBestMove(unsigned char* board, int colour) override;

    // Value of the position in m_workBoard with depth plies left, from the side to move there.
    std::int32_t SearchNode(int depth, int alpha, int beta);

private:
    // The attached evaluator's score of m_workBoard. Our own pattern evaluation is answered from
    // the tally, which follows every stone of the search and gives the same numbers without
    // re-reading the whole board; any other evaluator is asked.
    std::int32_t EvaluateWork(int side);
    // CheckGameEnd of m_workBoard at depth.
    std::int32_t GameEndWork(int depth);
    // PlaceStone and ToggleStone, and the tally; TakeBack undoes it.
    void Play(const SCOREDMOVE& m, int side);
    void TakeBack(const SCOREDMOVE& m);

    CPatternTally m_tally;
    bool m_bTallied = false;  // the tally stands in for the evaluator during this search
};
