// A new game, and the human's stone from a click.
#include <QPainter>
#include <algorithm>

#include "app/quillfendlg.h"
#include "engine/eveluation.h"
#include "engine/movegenerator.h"
#include "engine/negascout_tt_hh.h"
#include "engine/random.h"
#include "game/fiverun.h"
#include "platform/resources/resources.h"
#include "platform/sound/soundservice.h"

namespace {

constexpr unsigned ASYNC_SOUND = platform::SND_RESOURCE | platform::SND_ASYNC;

}  // namespace

void CQuillfenDlg::OnStartClicked() {
    platform::PlaySound(164, ASYNC_SOUND);
    m_board.fill(NOSTONE);
    m_nWinFrom = m_nWinTo = m_nWinDirection = DIR_NONE;
    // A decided game is replaced: its verdict must not make the new game's clicks look like
    // clicks after a five.
    m_nMoveResult = MOVE_GOES_ON;
    m_nPlayerColor = BLACK;

    // Deleting the engine also deletes the generator and evaluator it owns.
    m_pSearchEngine.reset();
    m_pSearchEngine = std::make_unique<CNegaScout_TT_HH>();  // seeds the generator from the clock
    m_pMoveGenerator = new CMoveGenerator;
    m_pEveluation = new CEveluation;
    m_pSearchEngine->SetDepthLimit(DrawRandom() % 2 + 1);  // 1 or 2 plies for the whole game
    m_pSearchEngine->AttachGenerator(m_pMoveGenerator);
    m_pSearchEngine->AttachEvaluator(m_pEveluation);

    m_bPlaying = true;
    SetTimer(TIMER_TICK, TICK_MS);
    m_nLastX = -1;
    m_nLastY = -1;
    m_btnStart.setEnabled(false);
    m_moveHistory.clear();
}

void CQuillfenDlg::OnLButtonDown(unsigned, QPoint point) {
    // Any point of the window drags it, as a caption would; the drag starts once we return.
    PostCaptionDrag(point);
    if (!m_bPlaying) return;

    CellPos cell;
    // After a five nothing more is a move until an undo resumes the game or a new one starts.
    const bool decided = m_nMoveResult != MOVE_GOES_ON;
    if (decided || !PixelToCell(cell, point.x(), point.y()) ||
        m_board[BoardIndex(cell.first, cell.second)] != NOSTONE) {
        platform::PlaySound(156, ASYNC_SOUND);
        return;
    }

    HumanStone(cell.first, cell.second);
    if (m_nMoveResult == MOVE_FIVE) return;  // the human has won: no reply
    if (std::find(m_board.begin(), m_board.end(), NOSTONE) == m_board.end()) {
        m_nMoveResult = MOVE_BOARD_FULL;  // drawn; the next tick ends the game
        return;
    }
    ComputerReply();
}

void CQuillfenDlg::HumanStone(int x, int y) {
    m_nLastX = x;
    m_nLastY = y;
    m_board[BoardIndex(x, y)] = static_cast<unsigned char>(m_nPlayerColor);
    m_moveHistory.emplace_back(x, y);
    m_btnUndo.setEnabled(true);
    DrawStoneNow(x, y);
    m_bPlayerMovedLast = true;
    CheckFive(x, y, m_board[BoardIndex(x, y)]);
}

void CQuillfenDlg::DrawStoneNow(int x, int y) {
    // The stone must show before the computer's search blocks the window; the next tick
    // repaints the whole board anyway.
    const QImage stone =
        platform::LoadKeyedBitmapResource(m_nPlayerColor == WHITE ? 154 : 155, WindowRatio());
    const int w = m_nCellWidth;
    const int h = m_nCellHeight;
    const QRect square(m_nBoardLeft + x * w - w / 2, m_nBoardTop + y * h - h / 2, w, h);
    if (!stone.isNull()) {
        QPainter dc(&WindowImage());
        dc.setRenderHint(QPainter::SmoothPixmapTransform);
        dc.drawImage(square, stone, stone.rect());
    }
    PresentNow(square);
}
