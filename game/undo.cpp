// Taking moves back: normally the computer's reply and the human stone it answered; after a
// decided game, the deciding stone (with the human's before it when the computer decided), which
// also resumes the game.
#include "app/quillfendlg.h"
#include "game/fiverun.h"

void CQuillfenDlg::OnUndoClicked() {
    const bool resumed = m_nMoveResult != MOVE_GOES_ON;
    if (resumed) {
        m_nWinFrom = m_nWinTo = m_nWinDirection = DIR_NONE;  // the flames stop
        m_nMoveResult = MOVE_GOES_ON;
        m_bPlaying = true;
        SetTimer(TIMER_TICK, TICK_MS);
        m_nLastX = -1;
        m_nLastY = -1;
    }

    const auto takeBack = [this] {
        const auto [x, y] = m_moveHistory.back();
        m_board[BoardIndex(x, y)] = NOSTONE;
        m_moveHistory.pop_back();
    };
    bool keepEnabled = false;
    if (!m_moveHistory.empty()) {
        if (!m_bPlayerMovedLast) {
            takeBack();  // the computer's stone
        } else {
            m_bPlayerMovedLast = false;  // the human's stone was not answered
        }
        if (!m_moveHistory.empty()) {
            takeBack();  // the human's stone
            keepEnabled = !m_moveHistory.empty();
        }
    }
    if (!keepEnabled) m_btnUndo.setEnabled(false);

    if (!resumed) {
        // The last-move marker follows the stone that is now last, if any.
        m_nLastX = m_moveHistory.empty() ? -1 : m_moveHistory.back().first;
        m_nLastY = m_moveHistory.empty() ? -1 : m_moveHistory.back().second;
    }
}
