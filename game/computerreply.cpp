// The computer's answer to a human stone: a random point near the centre for its first stone,
// the engine's choice for every later one.
#include <algorithm>

#include "app/quillfendlg.h"
#include "engine/movegenerator.h"
#include "engine/openingreply.h"
#include "engine/searchengine.h"
#include "game/fiverun.h"
#include "platform/sound/soundservice.h"

void CQuillfenDlg::ComputerReply() {
    if (m_moveHistory.size() == 1) {
        const auto [x, y] =
            OpeningReply([this](int cx, int cy) { return m_board[BoardIndex(cx, cy)] == NOSTONE; });
        m_board[BoardIndex(x, y)] = WHITE;
        m_pSearchEngine->m_bestMove.x = static_cast<std::uint8_t>(x);
        m_pSearchEngine->m_bestMove.y = static_cast<std::uint8_t>(y);
    } else if (!SearchReply()) {
        return;  // the engine made no move, so there is nothing to place, judge or record
    }

    platform::PlaySound(157, platform::SND_RESOURCE | platform::SND_ASYNC);
    m_nLastX = m_pSearchEngine->m_bestMove.x;
    m_nLastY = m_pSearchEngine->m_bestMove.y;
    m_bPlayerMovedLast = false;
    CheckFive(m_nLastX, m_nLastY, WHITE);
    m_moveHistory.emplace_back(m_nLastX, m_nLastY);
    if (m_nMoveResult != MOVE_FIVE &&
        std::find(m_board.begin(), m_board.end(), NOSTONE) == m_board.end()) {
        m_nMoveResult = MOVE_BOARD_FULL;
    }
    // The stone itself shows with the next tick.
}

bool CQuillfenDlg::SearchReply() {
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y)
            m_searchBoard[SearchIndex(x, y)] = m_board[BoardIndex(x, y)];
    }
    m_pMoveGenerator->ClearScores();
    // The engine always searches for code 0: hand it the computer's stones under that code.
    if (m_nPlayerColor == BLACK) SwapColors();
    const bool moved = m_pSearchEngine->FindBestMove(m_searchBoard.data(), 0);
    if (m_nPlayerColor == BLACK) SwapColors();
    if (!moved) return false;
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y)
            m_board[BoardIndex(x, y)] = m_searchBoard[SearchIndex(x, y)];
    }
    return true;
}

void CQuillfenDlg::SwapColors() {
    for (unsigned char& cell : m_searchBoard) {
        if (cell == BLACK) {
            cell = WHITE;
        } else if (cell == WHITE) {
            cell = BLACK;
        }
    }
}
