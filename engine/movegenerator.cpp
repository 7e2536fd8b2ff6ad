#include "movegenerator.h"

#include "sortmoves.h"

CMoveGenerator::CMoveGenerator() {
    ClearScores();
}

void CMoveGenerator::ClearScores() {
    for (auto& list : m_moveLists) {
        for (auto& move : list) move.score = 0;
    }
}

std::int32_t CMoveGenerator::GenerateMoves(const unsigned char* board, int ply) {
    m_nGenerated = 0;

    // Bounding rectangle of every stone, either colour.
    int minX = BOARD_SIZE, maxX = -1, minY = BOARD_SIZE, maxY = -1;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            if (board[x + BOARD_SIZE * y] == NOSTONE) continue;
            if (x < minX) minX = x;
            if (x > maxX) maxX = x;
            if (y < minY) minY = y;
            if (y > maxY) maxY = y;
        }
    }

    // Empty cells of the rectangle grown by one line, in row-by-row scan order.
    SCOREDMOVE* list = m_moveLists[ply];
    for (int y = 0; y < BOARD_SIZE; ++y) {
        if (y < minY - 1 || y > maxY + 1) continue;
        for (int x = 0; x < BOARD_SIZE; ++x) {
            if (x < minX - 1 || x > maxX + 1) continue;
            if (board[x + BOARD_SIZE * y] != NOSTONE) continue;
            SCOREDMOVE& move = list[m_nGenerated++];
            move.x = static_cast<std::uint8_t>(x);
            move.y = static_cast<std::uint8_t>(y);
            move.score = g_posValue[x][y];
        }
    }

    if (m_nGenerated >= 2) SortMoves(list, m_nGenerated);
    return m_nGenerated;
}
