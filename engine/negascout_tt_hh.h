// The computer player: fixed-depth NegaScout with a transposition table and history ordering.
#pragma once

#include <cstdint>

#include "historyheuristic.h"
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

    // Nodes visited by the last FindBestMove (every SearchNode call, table hits and finished
    // games included): what speed is measured in.
    std::int64_t m_nNodes = 0;
};
