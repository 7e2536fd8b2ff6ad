// The referee: did the stone just placed make five (or more) in a row?
#include "app/quillfendlg.h"
#include "game/fiverun.h"

void CQuillfenDlg::CheckFive(int x, int y, int colour) {
    m_nMoveResult = MOVE_GOES_ON;
    const std::optional<FiveRun> run = FindFiveRun(m_board.data(), x, y, colour);
    if (!run) return;  // the previous winning-run fields stay as they were
    m_nWinDirection = run->direction;
    m_nWinFrom = run->from;
    m_nWinTo = run->to;
    m_nMoveResult = MOVE_FIVE;
}
