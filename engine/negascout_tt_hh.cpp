#include "negascout_tt_hh.h"

#include <algorithm>
#include <typeinfo>

#include "eveluation.h"
#include "movegenerator.h"
#include "sortmoves.h"

namespace {
constexpr std::int32_t SEARCH_WINDOW = 20000;
}

bool CNegaScout_TT_HH::FindBestMove(unsigned char* board, int colour) {
    std::copy(board, board + BOARD_CELLS, m_workBoard);
    m_nRootDepth = m_nDepthLimit;
    m_bTallied = typeid(*m_pEvaluator) == typeid(CEveluation);
    if (m_bTallied) m_tally.Reset(m_workBoard);
    HashBoard(m_workBoard);
    ClearHistory();

    // Off-board x marks "no root move chosen by this search"; the root overwrites it.
    const SCOREDMOVE remembered = m_bestMove;
    m_bestMove.x = NOSTONE;
    m_bStopped = false;
    m_nNodes = 0;
    m_nRootValue = SearchNode(m_nRootDepth, -SEARCH_WINDOW, SEARCH_WINDOW);

    if (m_bestMove.x == NOSTONE) {
        // A search that chooses nothing keeps the earlier choice. On a live position that only
        // happens when the table answers the root (the same position was searched before), and
        // the remembered move is still the answer. A five on the board, or a board with no
        // stone or no empty cell, has no move: placing the stale one would write over a stone
        // or play on after the game ended.
        m_bestMove = remembered;
        if (CheckGameEnd(m_workBoard, m_nRootDepth) != 0) return false;
        const unsigned char* begin = m_workBoard;
        const unsigned char* end = m_workBoard + BOARD_CELLS;
        if (std::find(begin, end, NOSTONE) == end) return false;
        if (std::count(begin, end, NOSTONE) == BOARD_CELLS) return false;
    }
    if (m_bestMove.x >= BOARD_SIZE || m_bestMove.y >= BOARD_SIZE) return false;
    if (m_workBoard[m_bestMove.x + BOARD_SIZE * m_bestMove.y] != NOSTONE) return false;

    PlaceStone(m_bestMove, colour);
    std::copy(m_workBoard, m_workBoard + BOARD_CELLS, board);
    return true;
}

std::int32_t CNegaScout_TT_HH::SearchNode(int depth, int alpha, int beta) {
    ++m_nNodes;
    if (StopRequested()) {
        m_bStopped = true;
        return 0;
    }

    // 1. Game over: a five on the board ends this line of play (not stored).
    if (depth > 0) {
        const std::int32_t g = GameEndWork(depth);
        if (g != 0) return g;
    }

    // 2.–3. Side to move here, and the table.
    const int side = (m_nRootDepth - depth) % 2;
    const std::int32_t known = ProbeTable(side, alpha, beta, depth);
    if (known != TT_MISS) return known;

    // 4. Leaf.
    if (depth <= 0) {
        const std::int32_t v = EvaluateWork(side);
        StoreEntry(side, TT_EXACT, v, depth);
        return v;
    }

    // 5. Moves, by position value, then reordered (stably) by history score.
    SCOREDMOVE* list = m_pGenerator->m_moveLists[depth];
    const int count = m_pGenerator->GenerateMoves(m_workBoard, depth);
    LeadByHistory(list, count);

    // 6. No move at all: the window's lower bound comes back as an upper bound.
    if (count == 0) {
        StoreEntry(side, TT_UPPER, alpha, depth);
        return alpha;
    }

    // 7.–8. The first move gets the full window, every later one a null window, re-searched
    // when it lands strictly inside (alpha, beta).
    int t = beta;
    int bestIndex = -1;
    bool improved = false;
    const bool atRoot = (depth == m_nRootDepth);
    for (int i = 0; i < count; ++i) {
        // The rest of the history order is needed only once the first move did not cut off.
        if (i == 1) SortScoredMoves(list + 1, count - 1);
        const SCOREDMOVE& m = list[i];
        Play(m, side);

        const int score = -SearchNode(depth - 1, -t, -alpha);
        if (alpha < score && score < beta && i > 0) {
            alpha = -SearchNode(depth - 1, -beta, -score);
            improved = true;
            if (atRoot) m_bestMove = m;
            bestIndex = i;
        }

        TakeBack(m);
        // A stopped child's value is unfounded: store nothing and choose nothing from it.
        if (m_bStopped) return alpha;

        if (alpha < score) {
            improved = true;
            alpha = score;
            if (atRoot) m_bestMove = m;
        }
        if (alpha >= beta) {
            StoreEntry(side, TT_LOWER, alpha, depth);
            RewardMove(m, depth);
            return alpha;
        }
        t = alpha + 1;
    }

    // 9.–10. Only the move of the last re-search earns a reward when nothing was cut off.
    if (bestIndex != -1) RewardMove(list[bestIndex], depth);
    StoreEntry(side, improved ? TT_EXACT : TT_UPPER, alpha, depth);
    return alpha;
}

std::int32_t CNegaScout_TT_HH::EvaluateWork(int side) {
    return m_bTallied ? m_tally.Evaluate(side) : m_pEvaluator->Evaluate(m_workBoard, side);
}

std::int32_t CNegaScout_TT_HH::GameEndWork(int depth) {
    if (!m_bTallied) return CheckGameEnd(m_workBoard, depth);
    const std::int32_t s = m_tally.Evaluate((m_nRootDepth - depth) % 2);
    return (s == SCORE_FIVE || s == -SCORE_FIVE) ? s : 0;
}

void CNegaScout_TT_HH::Play(const SCOREDMOVE& m, int side) {
    PlaceStone(m, side);
    ToggleStone(m_workBoard, m);
    if (m_bTallied) m_tally.Place(m.x + BOARD_SIZE * m.y, side);
}

void CNegaScout_TT_HH::TakeBack(const SCOREDMOVE& m) {
    if (m_bTallied) m_tally.Remove(m.x + BOARD_SIZE * m.y);
    ToggleStone(m_workBoard, m);
    RemoveStone(m);
}
