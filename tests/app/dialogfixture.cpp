#include "dialogfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>

#include "engine/random.h"
#include "platform/winthread.h"

namespace {

std::int64_t FixedClock() {
    return 1'700'000'000;
}

}  // namespace

void DialogFixture::SetUp() {
    platform::SetAnimationTimeScale(0.0);
    sound = std::make_shared<platform::CRecordingSoundBackend>();
    platform::SetSoundBackend(sound);
    platform::SetMessageBoxResponder([this](const platform::MessageBoxRequest& request) {
        boxes.push_back(request);
        return answer;
    });
    SetRandomClock(&FixedClock);
    dlg = std::make_unique<CQuillfenDlg>();
    dlg->OnInitDialog();
    sound->Clear();
}

void DialogFixture::TearDown() {
    sound->HoldSynchronous(false);
    dlg.reset();
    platform::SetMessageBoxResponder({});
    platform::SetSoundBackend(nullptr);
    SetRandomClock(nullptr);
    platform::SetAnimationTimeScale(1.0);
}

void DialogFixture::ClickAt(int px, int py) {
    QTest::mouseClick(dlg.get(), Qt::LeftButton, Qt::NoModifier, QPoint(px, py));
}

void DialogFixture::PointAt(int px, int py) {
    const QPoint point(px, py);
    if (!dlg->rect().contains(point)) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(dlg.get(), &leave);
        return;
    }
    QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(dlg->mapToGlobal(point)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dlg.get(), &move);
}

CellPos DialogFixture::ClickFreeCell(CellPos preferred) {
    CellPos cell = preferred;
    for (int i = 0; Cell(cell.first, cell.second) != NOSTONE && i < BOARD_CELLS; ++i) {
        cell = {i / BOARD_SIZE, i % BOARD_SIZE};
    }
    ClickCell(cell.first, cell.second);
    return cell;
}

void DialogFixture::ClickButton(CBitmapButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

void DialogFixture::Tick(int n) {
    for (int i = 0; i < n; ++i) dlg->OnTimer(TIMER_TICK);
}

int DialogFixture::CountSound(int id) const {
    const std::vector<int> ids = Sounds();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}

void DialogFixture::Play(const std::vector<CellPos>& stones, unsigned char firstColour) {
    unsigned char colour = firstColour;
    for (const auto& [x, y] : stones) {
        dlg->m_board[BoardIndex(x, y)] = colour;
        dlg->m_moveHistory.emplace_back(x, y);
        dlg->m_nLastX = x;
        dlg->m_nLastY = y;
        dlg->m_bPlayerMovedLast = colour == dlg->m_nPlayerColor;
        colour = colour == BLACK ? WHITE : BLACK;
    }
    dlg->m_btnUndo.setEnabled(true);
}

QImage DialogFixture::Composed() const {
    CBoardPicture board = dlg->ComposeBoard();
    board.EndDrawing();
    return *board.picture;
}

std::vector<QPoint> DialogFixture::DifferencesOutsideCell(CellPos marked) const {
    const QImage composed = Composed();
    const QImage& shown = dlg->WindowImage();
    // The marker's pen is 3 px wide and centred on the square's edge.
    const QRect allowed(30 + 40 * marked.first - 22, 30 + 40 * marked.second - 22, 45, 45);
    std::vector<QPoint> differences;
    for (int y = 0; y < composed.height(); ++y) {
        for (int x = 0; x < 660; ++x) {
            if (!allowed.contains(x, y) && shown.pixel(x, y) != composed.pixel(x, y)) {
                differences.emplace_back(x, y);
            }
        }
    }
    return differences;
}

void DialogFixture::FinishJingle() {
    ASSERT_NE(dlg->m_nWinDirection, -1);
    if (!dlg->m_pWinSoundThread) Tick();  // the first tick of the burning run starts it
    ASSERT_TRUE(dlg->m_pWinSoundThread);
    sound->HoldSynchronous(false);
    dlg->m_pWinSoundThread->WaitForExit();
    Tick();
}
