// History scores per intersection: moves that were best or caused a cut-off earlier in the
// same search are tried first at every node.
#pragma once

#include <cstdint>

#include "boardtypes.h"

class CHistoryHeuristic {
public:
    CHistoryHeuristic() { ClearHistory(); }
    virtual ~CHistoryHeuristic() = default;

    void ClearHistory();
    std::int32_t HistoryScore(const SCOREDMOVE& move) const {
        return m_history[move.x * BOARD_SIZE + move.y];
    }
    // Adds 2 << depth, depth being the remaining depth of the rewarding node.
    void RewardMove(const SCOREDMOVE& move, int depth) {
        m_history[move.x * BOARD_SIZE + move.y] += 2 << depth;
    }

    // The history order of a node's moves (SortMoves after giving each move its history score)
    // comes in two steps, because most nodes are cut off by their first move: LeadByHistory
    // scores the count moves of list and brings the first of that order to the front; then
    // SortScoredMoves of the others, by those scores, only when a second move is needed.
    void LeadByHistory(SCOREDMOVE* list, int count) const;
    // Both steps at once.
    void OrderByHistory(SCOREDMOVE* list, int count) const;

    // Indexed x·15 + y, unlike the search board.
    std::int32_t m_history[BOARD_CELLS];
};
