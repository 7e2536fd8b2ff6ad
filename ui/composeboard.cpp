// The board picture: the background with a stone on every occupied intersection, and how it
// reaches the window on a paint request and on the print path of the window animations.
#include "app/quillfendlg.h"
#include "platform/resources/resources.h"
#include "ui/cellpictures.h"

namespace {

// Bitmap resource of a cell code, or 0 for no stone.
int StoneBitmap(unsigned char code) {
    switch (code) {
        case WHITE:
            return 154;
        case BLACK:
            return 155;
        default:
            return 0;
    }
}

}  // namespace

QImage CQuillfenDlg::BoardBackground() const {
    // Drawn at the screen's density from the finest board picture that serves it.
    const qreal ratio = WindowRatio();
    QImage background = platform::LoadBitmapResource(151, ratio);
    if (background.isNull()) {
        background = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        background.setDevicePixelRatio(ratio);
        background.fill(Qt::black);
    } else if (background.devicePixelRatio() != ratio) {
        // No picture drawn for this density: the nearest one, smoothly scaled to it once.
        background = ui::CellPicture(background, size(), ratio);
    }
    return background;
}

void CQuillfenDlg::DrawStones(QPainter& surface, const QRegion* within) const {
    const qreal ratio = WindowRatio();
    const int w = m_nCellWidth;
    const int h = m_nCellHeight;
    const QImage white =
        ui::CellPicture(platform::LoadKeyedBitmapResource(154, ratio), {w, h}, ratio);
    const QImage black =
        ui::CellPicture(platform::LoadKeyedBitmapResource(155, ratio), {w, h}, ratio);
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const int id = StoneBitmap(m_board[BoardIndex(x, y)]);
            if (id == 0) continue;
            if (within && !within->intersects(CellSquare(x, y))) continue;
            surface.drawImage(QPointF(x * w - w / 2, y * h - h / 2), id == 154 ? white : black);
        }
    }
}

QRect CQuillfenDlg::CellSquare(int x, int y) const {
    const int w = m_nCellWidth;
    const int h = m_nCellHeight;
    return {m_nBoardLeft + x * w - w / 2, m_nBoardTop + y * h - h / 2, w, h};
}

CBoardPicture CQuillfenDlg::ComposeBoard() const {
    CBoardPicture board;
    board.picture = std::make_unique<QImage>(BoardBackground());
    board.surface = std::make_unique<QPainter>(board.picture.get());
    board.surface->translate(m_nBoardLeft, m_nBoardTop);
    DrawStones(*board.surface, nullptr);
    return board;
}

CBoardPicture CQuillfenDlg::RecomposeBoard(std::unique_ptr<QImage> picture,
                                           const QRegion& area) const {
    CBoardPicture board;
    board.picture = std::move(picture);
    board.surface = std::make_unique<QPainter>(board.picture.get());
    QPainter& surface = *board.surface;
    // Everything after this, the caller's flames and markers too, lands inside `area` only.
    surface.setClipRegion(area);
    surface.setCompositionMode(QPainter::CompositionMode_Source);
    surface.drawImage(QPointF(0, 0), BoardBackground());
    surface.setCompositionMode(QPainter::CompositionMode_SourceOver);
    surface.translate(m_nBoardLeft, m_nBoardTop);
    DrawStones(surface, &area);
    return board;
}

void CQuillfenDlg::OnPaint() {
    QPainter dc(&WindowImage());
    if (isMinimized()) {
        const QSize icon(32, 32);
        dc.fillRect(rect(), Qt::black);
        const QPoint at((width() - icon.width() + 1) / 2, (height() - icon.height() + 1) / 2);
        m_hIcon.paint(&dc, QRect(at, icon));
        return;
    }
    CDialog::OnPaint();
    CBoardPicture board = ComposeBoard();
    // Between ticks (before a game, after one, after an expose) the last stone keeps its
    // marker; the running tick redraws it anyway.
    DrawFinalMarker(*board.surface);
    board.EndDrawing();
    dc.drawImage(QPointF(0, 0), *board.picture);
    // The buttons are child widgets: Qt paints their faces over this picture in the same pass.
    // Asking them to repaint from here would make Qt paint this window under them again, and
    // this handler with it, for ever.
}

void CQuillfenDlg::RedrawNow() {
    OnPaint();
    PresentNow(rect());
}

void CQuillfenDlg::WindowProc(unsigned message, QPainter* dc) {
    if (message == WM_PRINT || message == WM_PRINTCLIENT) {
        CBoardPicture board = ComposeBoard();
        board.EndDrawing();
        dc->drawImage(QPointF(0, 0), *board.picture);
    }
    CDialog::WindowProc(message, dc);
}
