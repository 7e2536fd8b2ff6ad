// The hit test and the pointer shape over the board.
#include "app/quillfendlg.h"
#include "platform/resources/resources.h"

bool CQuillfenDlg::PixelToCell(CellPos& cell, int px, int py) const {
    return PixelToCellAt(Geometry(), px, py, cell);
}

bool CQuillfenDlg::OnSetCursor() {
    if (!m_bPlaying) return CDialog::OnSetCursor();
    // Where the pointer was last seen over the window, not where the message that got us here
    // said it was.
    const std::optional<QPoint> pointer = CursorClientPos();
    CellPos cell;
    if (!pointer || !PixelToCell(cell, pointer->x(), pointer->y())) return CDialog::OnSetCursor();
    setCursor(
        platform::LoadCursorResource(m_nPlayerColor == BLACK ? 153 : 155, devicePixelRatioF()));
    return true;
}
