// The main window: the whole user interface of Quillfen and the owner of every piece of game
// state. Its handlers are spread over the layers by subject: the shell (start-up, exit) in app/,
// the hit test, turns, undo and referee in game/, painting and the animation tick in ui/.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPen>
#include <QRegion>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/boardtypes.h"
#include "game/boardgeometry.h"
#include "platform/window/dialog.h"
#include "ui/animationtick.h"
#include "ui/bitmaprgnbutton.h"
#include "ui/boardpicture.h"

class CSearchEngine;
class CMoveGenerator;
class CEveluation;
class CWinThread;

// Control identifiers of the four buttons.
inline constexpr int IDC_EXIT = CDialog::IDOK;  // so Enter reaches the exit question
inline constexpr int IDC_UNDO = 1000;
inline constexpr int IDC_START = 1001;
inline constexpr int IDC_SETTING = 1002;
// System-menu command of the About box.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
inline constexpr int TIMER_TICK = 1;
inline constexpr int TICK_MS = 50;

class CQuillfenDlg : public CDialog {
public:
    CQuillfenDlg();
    ~CQuillfenDlg() override;

    // Shell (app/)
    bool OnInitDialog() override;
    QIcon OnQueryDragIcon() const { return m_hIcon; }
    void OnExitClicked();
    void OnSettingClicked();
    void OnSysCommand(unsigned id) override;
    void LoadPngResource(int id, std::unique_ptr<QImage>& slot);

    // Board, turns, undo, referee (game/)
    bool PixelToCell(CellPos& cell, int px, int py) const;
    bool OnSetCursor() override;
    void OnStartClicked();
    void OnLButtonDown(unsigned flags, QPoint point) override;
    void SwapColors();
    void OnUndoClicked();
    void CheckFive(int x, int y, int colour);

    // Painting and the tick (ui/)
    CBoardPicture ComposeBoard() const;
    // The board as ComposeBoard draws it, redrawn only inside `area` (window coordinates) of
    // `picture`, which holds the board as composed before; the surface stays clipped to `area`.
    CBoardPicture RecomposeBoard(std::unique_ptr<QImage> picture, const QRegion& area) const;
    void OnPaint() override;
    void WindowProc(unsigned message, QPainter* dc) override;
    void OnTimer(int id) override;
    void OnMouseMove(unsigned flags, QPoint point) override;
    void ShowGameResult();
    static unsigned WinSoundThreadProc(void* param);

    // The fields, in their fixed order. The buttons are the game's own image push-button.
    QIcon m_hIcon;
    CBitmapRgnButton m_btnSetting;
    CBitmapRgnButton m_btnUndo;
    CBitmapRgnButton m_btnStart;
    CBitmapRgnButton m_btnExit;
    std::int32_t m_nBoardLeft = 30;
    std::int32_t m_nBoardTop = 30;
    std::int32_t m_nCellWidth = 40;
    std::int32_t m_nCellHeight = 40;
    std::array<unsigned char, BOARD_CELLS> m_board;
    std::array<unsigned char, BOARD_CELLS> m_searchBoard{};
    bool m_bPlaying = false;
    std::int32_t m_nMoveResult = -1;
    std::int32_t m_nWinFrom = -1;
    std::int32_t m_nWinTo = -1;
    std::int32_t m_nWinDirection = -1;
    std::deque<CellPos> m_moveHistory;
    std::int32_t m_nPlayerColor = BLACK;
    std::unique_ptr<CSearchEngine> m_pSearchEngine;
    CMoveGenerator* m_pMoveGenerator = nullptr;  // owned by the engine
    CEveluation* m_pEveluation = nullptr;        // owned by the engine
    bool m_bPlayerMovedLast = false;
    std::int32_t m_nLastX = 0;
    std::int32_t m_nLastY = 0;
    std::unique_ptr<CWinThread> m_pWinSoundThread;
    std::array<std::unique_ptr<QImage>, 5> m_pWhiteFlame;
    std::array<std::unique_ptr<QImage>, 5> m_pBlackFlame;

private:
    // What the last drawing tick showed (see TickFrame), and the picture it composed: the next
    // tick redraws only the cells where the two frames differ.
    TickFrame m_lastTickFrame;
    std::unique_ptr<QImage> m_tickPicture;

    BoardGeometry Geometry() const {
        return {m_nBoardLeft, m_nBoardTop, m_nCellWidth, m_nCellHeight};
    }
    void HumanStone(int x, int y);
    void ComputerReply();
    bool SearchReply();
    void DrawStoneNow(int x, int y);
    // The bare board at the window's density, and the stones on it (all, or those whose cell
    // square meets `within`), drawn on a surface in board space.
    QImage BoardBackground() const;
    void DrawStones(QPainter& surface, const QRegion* within) const;
    // The window rectangle a stone, a flame or a cell's marker square at (x, y) covers.
    QRect CellSquare(int x, int y) const;
    // Where a tick's picture of `next` can differ from that of `last`.
    QRegion TickChanges(const TickFrame& last, const TickFrame& next) const;
    void DrawFlames(QPainter& surface) const;
    static void AdvanceFlameFrame();
    void DrawCorners(QPainter& surface, int x, int y) const;
    // The last-move marker outside the tick: on a paint and on the final position of a game.
    void DrawFinalMarker(QPainter& surface) const;
    static QPen MarkerPen(QRgb colour);
    // Paints the whole window from the board as it stands and shows it at once.
    void RedrawNow();
};
