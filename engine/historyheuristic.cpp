#include "historyheuristic.h"

#include <algorithm>

void CHistoryHeuristic::ClearHistory() {
    std::fill(std::begin(m_history), std::end(m_history), 0);
}
