#include "historyheuristic.h"

#include <algorithm>

#include "sortmoves.h"

void CHistoryHeuristic::ClearHistory() {
    std::fill(std::begin(m_history), std::end(m_history), 0);
}

void CHistoryHeuristic::LeadByHistory(SCOREDMOVE* list, int count) const {
    if (count == 0) return;
    int lead = 0;
    std::int32_t leadScore = -1;
    for (int i = 0; i < count; ++i) {
        const std::int32_t score = HistoryScore(list[i]);
        list[i].score = score;
        if (score > leadScore) {  // the first of the highest
            lead = i;
            leadScore = score;
        }
    }
    // The others keep their order behind it, as a stable sort leaves them among themselves.
    std::rotate(list, list + lead, list + lead + 1);
}

void CHistoryHeuristic::OrderByHistory(SCOREDMOVE* list, int count) const {
    LeadByHistory(list, count);
    if (count > 2) SortScoredMoves(list + 1, count - 1);
}
