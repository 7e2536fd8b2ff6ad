// The 50 ms tick: recompose the board, burn a winning run, draw the last-move and hover markers,
// present the board part of the window, and run the end of a game.
#include "ui/animationtick.h"

#include <QPen>

#include "app/quillfendlg.h"
#include "game/fiverun.h"
#include "platform/sound/soundservice.h"
#include "platform/winthread.h"
#include "ui/cellpictures.h"

int s_nFlameFrame = 1;
CellPos s_ptLastHover{0, 0};

namespace {

constexpr QRgb LAST_MOVE_BLUE = 0xFF0000FF;
constexpr QRgb HOVER_RED = 0xFFFF0000;
constexpr QRgb HOVER_GREY = 0xFF808080;
// The strip at the right holds the buttons; the tick never paints over it (logical pixels).
constexpr int BUTTON_STRIP_WIDTH = 200;

}  // namespace

void CQuillfenDlg::OnTimer(int id) {
    if (id != TIMER_TICK) {
        CDialog::OnTimer(id);
        return;
    }

    if (m_nMoveResult == MOVE_BOARD_FULL) {
        // A drawn game has no run to burn and no jingle: it ends at once.
        KillTimer(TIMER_TICK);
        ShowGameResult();
        return;
    }
    if (m_nWinDirection != DIR_NONE) {
        if (!m_pWinSoundThread) {
            m_pWinSoundThread.reset(AfxBeginThread(&CQuillfenDlg::WinSoundThreadProc, nullptr,
                                                   THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
            m_pWinSoundThread->m_bAutoDelete = false;
            m_pWinSoundThread->ResumeThread();
        } else {
            std::uint32_t exitCode = 0;
            m_pWinSoundThread->GetExitCodeThread(&exitCode);
            if (exitCode != STILL_ACTIVE) {
                // The jingle is over: the burning ends and the game with it.
                KillTimer(TIMER_TICK);
                ShowGameResult();
                m_pWinSoundThread.reset();
                return;
            }
        }
    }

    // The hover marker follows the pointer by reading, here, where it was last seen over the
    // window; none once it has left.
    const std::optional<QPoint> pointer = CursorClientPos();
    CellPos hover;
    std::optional<CellPos> hovered;
    QRgb hoverColour = HOVER_RED;
    if (pointer && PixelToCell(hover, pointer->x(), pointer->y())) {
        hovered = hover;
        if (m_board[BoardIndex(hover.first, hover.second)] != NOSTONE) {
            hoverColour = HOVER_GREY;
        } else if (hover != s_ptLastHover) {
            s_ptLastHover = hover;
            platform::PlaySound(159, platform::SND_RESOURCE | platform::SND_ASYNC);
        }
    }

    // A tick that would draw what the screen already shows draws nothing: the same frame as
    // the last one, and nothing else painted over the board since.
    const bool burning = m_nWinDirection >= DIR_ROW && m_nWinDirection <= DIR_FALLING;
    const TickFrame frame{m_board,         m_nLastX,        m_nLastY,  hovered,
                          hoverColour,     m_nWinDirection, m_nWinFrom, m_nWinTo,
                          burning ? s_nFlameFrame : 0};
    const QRegion boardArea(0, 0, width() - BUTTON_STRIP_WIDTH, height());
    const QRegion repainted = RepaintedArea() & boardArea;
    if (frame == m_lastTickFrame && repainted.isEmpty()) {
        AdvanceFlameFrame();
        CDialog::OnTimer(id);
        return;
    }

    // Most ticks change a cell or two (the hover marker moved, the flames flickered): only
    // those are redrawn into the last tick's picture and compared with the screen, together
    // with whatever else was painted since (a stone drawn at once, an expose). At a new
    // density the board is composed and compared whole.
    const bool pictureKept = m_tickPicture && m_tickPicture->size() == WindowImage().size() &&
                             m_tickPicture->devicePixelRatio() == WindowRatio();
    const QRegion redrawn =
        pictureKept ? TickChanges(m_lastTickFrame, frame) & boardArea : boardArea;
    const QRegion compared = redrawn | repainted;
    CBoardPicture board =
        pictureKept ? RecomposeBoard(std::move(m_tickPicture), redrawn) : ComposeBoard();
    QPainter& surface = *board.surface;
    DrawFlames(surface);
    AdvanceFlameFrame();

    QPen pen = MarkerPen(LAST_MOVE_BLUE);
    surface.setPen(pen);
    if (!(m_nLastX == -1 && m_nLastY == -1)) DrawCorners(surface, m_nLastX, m_nLastY);
    if (hovered) {
        pen.setColor(QColor::fromRgba(hoverColour));
        surface.setPen(pen);
        DrawCorners(surface, hovered->first, hovered->second);
    }

    board.EndDrawing();
    // Only what changed since the last frame reaches the screen.
    PresentChanged(*board.picture, compared);
    ForgetRepaintedArea();
    m_tickPicture = std::move(board.picture);
    m_lastTickFrame = frame;
    CDialog::OnTimer(id);
}

QRegion CQuillfenDlg::TickChanges(const TickFrame& last, const TickFrame& next) const {
    // A marker's 3 px pen is centred on the square's edge; the margin holds its outer half,
    // rounded out to whole device pixels at any ratio.
    constexpr int MARGIN = 3;
    QRegion changed;
    const auto add = [&](int x, int y) {
        changed += CellSquare(x, y).adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
    };
    // Whatever either frame draws over the stones, wherever a stone came or went.
    for (const TickFrame* frame : {&last, &next}) {
        if (!(frame->lastX == -1 && frame->lastY == -1)) add(frame->lastX, frame->lastY);
        if (frame->hover) add(frame->hover->first, frame->hover->second);
        if (frame->flameFrame == 0) continue;  // not burning
        for (int k = frame->winFrom; k <= frame->winTo; ++k) {
            const auto [x, y] = RunCell(frame->winDirection, k, frame->lastX, frame->lastY);
            add(x, y);
        }
    }
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (last.board[i] != next.board[i]) add(i / BOARD_SIZE, i % BOARD_SIZE);
    }
    return changed;
}

void CQuillfenDlg::AdvanceFlameFrame() {
    // 1, 2, 3, 4, 5, 1, ... on every tick that gets this far, with or without flames.
    s_nFlameFrame = (s_nFlameFrame + 1) % 5;
    if (s_nFlameFrame == 0) s_nFlameFrame = 5;
}

QPen CQuillfenDlg::MarkerPen(QRgb colour) {
    QPen pen(QColor::fromRgba(colour), 3.0);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void CQuillfenDlg::DrawFinalMarker(QPainter& surface) const {
    // Only a stone that stands on the board is marked: before the first game the last-move
    // fields still hold their start values over an empty board.
    if (m_nLastX < 0 || m_nLastY < 0 || m_nLastX >= BOARD_SIZE || m_nLastY >= BOARD_SIZE) return;
    const unsigned char code = m_board[BoardIndex(m_nLastX, m_nLastY)];
    if (code != WHITE && code != BLACK) return;
    surface.setPen(MarkerPen(LAST_MOVE_BLUE));
    DrawCorners(surface, m_nLastX, m_nLastY);
}

void CQuillfenDlg::DrawFlames(QPainter& surface) const {
    if (m_nWinDirection < DIR_ROW || m_nWinDirection > DIR_FALLING) return;
    if (m_nLastX < 0 || m_nLastY < 0) return;
    const unsigned char code = m_board[BoardIndex(m_nLastX, m_nLastY)];
    if (code != WHITE && code != BLACK) return;
    const auto& frames = code == WHITE ? m_pWhiteFlame : m_pBlackFlame;
    const QImage* frame = frames[s_nFlameFrame - 1].get();
    if (!frame) return;  // that frame's resource was missing

    const int w = m_nCellWidth;
    const int h = m_nCellHeight;
    const QImage scaled = ui::CellPicture(*frame, {w, h}, WindowRatio());
    for (int k = m_nWinFrom; k <= m_nWinTo; ++k) {
        const auto [x, y] = RunCell(m_nWinDirection, k, m_nLastX, m_nLastY);
        surface.drawImage(QPointF(x * w - w / 2, y * h - h / 2), scaled);
    }
}

void CQuillfenDlg::DrawCorners(QPainter& surface, int x, int y) const {
    const int w = m_nCellWidth;
    const int h = m_nCellHeight;
    const int cx = x * w;
    const int cy = y * h;
    // Four open brackets at the corners of the cell square, arms a quarter cell long.
    const QPoint corners[4][3] = {
        {{cx - w / 2, cy - h / 4}, {cx - w / 2, cy - h / 2}, {cx - w / 4, cy - h / 2}},
        {{cx + w / 4, cy - h / 2}, {cx + w / 2, cy - h / 2}, {cx + w / 2, cy - h / 4}},
        {{cx + w / 2, cy + h / 4}, {cx + w / 2, cy + h / 2}, {cx + w / 4, cy + h / 2}},
        {{cx - w / 2, cy + h / 4}, {cx - w / 2, cy + h / 2}, {cx - w / 4, cy + h / 2}},
    };
    for (const auto& bracket : corners) surface.drawPolyline(bracket, 3);
}

void CQuillfenDlg::OnMouseMove(unsigned flags, QPoint point) {
    CDialog::OnMouseMove(flags, point);
}
