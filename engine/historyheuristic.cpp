#include "historyheuristic.h"

#include <algorithm>

#include "sortmoves.h"

void CHistoryHeuristic::ClearHistory() {
    std::fill(std::begin(m_history), std::end(m_history), 0);
}

void CHistoryHeuristic::OrderByHistory(SCOREDMOVE* list, int count) const {
    // Scores are never negative and most are still 0. A stable sort puts the moves with a score
    // first, in their sorted order, and the rest behind them in the order they came; so only the
    // scored ones need sorting, and the unscored are only moved back.
    SCOREDMOVE unscored[BOARD_CELLS];
    int scored = 0;
    int rest = 0;
    for (int i = 0; i < count; ++i) {
        SCOREDMOVE move = list[i];
        move.score = HistoryScore(move);
        if (move.score > 0) {
            list[scored++] = move;
        } else {
            unscored[rest++] = move;
        }
    }
    if (scored == 0) {
        std::copy(unscored, unscored + rest, list);  // the scores changed, not the order
        return;
    }
    SortMoves(list, scored);
    std::copy(unscored, unscored + rest, list + scored);
}
