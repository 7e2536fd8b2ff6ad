#include "reference_search.h"

#include <algorithm>

#include "eveluation.h"
#include "sortmoves.h"

int ReferenceGenerateMoves(const unsigned char* board, SCOREDMOVE* list) {
    int minX = 15, maxX = -1, minY = 15, maxY = -1;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (board[x + 15 * y] == NOSTONE) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    int count = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (board[x + 15 * y] != NOSTONE) continue;
            if (y < minY - 1 || y > maxY + 1 || x < minX - 1 || x > maxX + 1) continue;
            list[count++] = SCOREDMOVE{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                       g_posValue[x][y]};
        }
    }
    if (count >= 2) SortMoves(list, count);
    return count;
}

bool CReferenceSearch::FindBestMove(unsigned char* board, int colour) {
    std::copy(board, board + BOARD_CELLS, m_workBoard);
    m_nRootDepth = m_nDepthLimit;
    m_nNodes = 0;
    HashBoard(m_workBoard);
    ClearHistory();

    const SCOREDMOVE remembered = m_bestMove;
    m_bestMove.x = NOSTONE;
    m_nRootValue = SearchNode(m_nRootDepth, -20000, 20000);

    // The game's own rules for a search that chose nothing, as the engine has them.
    if (m_bestMove.x == NOSTONE) {
        m_bestMove = remembered;
        if (CheckGameEnd(m_workBoard, m_nRootDepth) != 0) return false;
        const int empty = static_cast<int>(std::count(m_workBoard, m_workBoard + 225, NOSTONE));
        if (empty == 0 || empty == BOARD_CELLS) return false;
    }
    if (m_bestMove.x >= 15 || m_bestMove.y >= 15) return false;
    if (m_workBoard[m_bestMove.x + 15 * m_bestMove.y] != NOSTONE) return false;
    PlaceStone(m_bestMove, colour);
    std::copy(m_workBoard, m_workBoard + BOARD_CELLS, board);
    return true;
}

std::int32_t CReferenceSearch::SearchNode(int depth, int alpha, int beta) {
    ++m_nNodes;
    if (depth > 0) {
        const std::int32_t g = CheckGameEnd(m_workBoard, depth);
        if (g != 0) return g;
    }
    const int side = (m_nRootDepth - depth) % 2;
    const std::int32_t v = ProbeTable(side, alpha, beta, depth);
    if (v != TT_MISS) return v;
    if (depth <= 0) {
        const std::int32_t e = m_pEvaluator->Evaluate(m_workBoard, side);
        StoreEntry(side, TT_EXACT, e, depth);
        return e;
    }

    SCOREDMOVE* list = m_lists[depth];
    const int count = ReferenceGenerateMoves(m_workBoard, list);
    for (int i = 0; i < count; ++i) list[i].score = HistoryScore(list[i]);
    SortMoves(list, count);
    if (count == 0) {
        StoreEntry(side, TT_UPPER, alpha, depth);
        return alpha;
    }

    int t = beta;
    int bestIndex = -1;
    bool improved = false;
    for (int i = 0; i < count; ++i) {
        const SCOREDMOVE m = list[i];
        PlaceStone(m, side);
        ToggleStone(m_workBoard, m);
        const int score = -SearchNode(depth - 1, -t, -alpha);
        if (alpha < score && score < beta && i > 0) {
            alpha = -SearchNode(depth - 1, -beta, -score);
            improved = true;
            if (depth == m_nRootDepth) m_bestMove = m;
            bestIndex = i;
        }
        ToggleStone(m_workBoard, m);
        RemoveStone(m);
        if (alpha < score) {
            improved = true;
            alpha = score;
            if (depth == m_nRootDepth) m_bestMove = m;
        }
        if (alpha >= beta) {
            StoreEntry(side, TT_LOWER, alpha, depth);
            RewardMove(m, depth);
            return alpha;
        }
        t = alpha + 1;
    }
    if (bestIndex != -1) RewardMove(list[bestIndex], depth);
    StoreEntry(side, improved ? TT_EXACT : TT_UPPER, alpha, depth);
    return alpha;
}
