#include "historyheuristic.h"

#include <algorithm>
#include <cstdint>
#include <functional>

void CHistoryHeuristic::ClearHistory() {
    std::fill(std::begin(m_history), std::end(m_history), 0);
}

void CHistoryHeuristic::OrderByHistory(SCOREDMOVE* list, int count) const {
    // Scores are never negative and most are still 0. A stable sort puts the moves with a score
    // first, in their sorted order, and the rest behind them in the order they came; so only the
    // scored ones need sorting, and the unscored are only moved back.
    SCOREDMOVE scored[BOARD_CELLS];
    std::uint64_t keys[BOARD_CELLS];
    int nScored = 0;
    int rest = 0;
    for (int i = 0; i < count; ++i) {
        SCOREDMOVE move = list[i];
        move.score = HistoryScore(move);
        if (move.score > 0) {
            // Score above, earlier first below: the keys are distinct, so any sort of them is
            // the stable sort of the moves.
            keys[nScored] =
                std::uint64_t(std::uint32_t(move.score)) << 32 | (0xFFFFFFFFu - nScored);
            scored[nScored++] = move;
        } else {
            list[rest++] = move;
        }
    }
    if (nScored == 0) return;
    std::copy_backward(list, list + rest, list + count);
    std::sort(keys, keys + nScored, std::greater<>());
    for (int i = 0; i < nScored; ++i) list[i] = scored[0xFFFFFFFFu - std::uint32_t(keys[i])];
}
