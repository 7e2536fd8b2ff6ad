#include "dialogfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <thread>

#include "engine/random.h"
#include "game/fiverun.h"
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

QImage DialogFixture::WholeComposition(int flame) const {
    // The window composed for comparison stays silent: any sound of its own would replace the
    // jingle the window under test is holding, and end its burning run. A jingle just started
    // on its worker must have reached the recorder first, or it would find silence and end.
    // Waited for without running the event loop, where the window's own timer would tick.
    if (const CWinThread* worker = dlg->m_pWinSoundThread.get()) {
        const auto reached = [&] {
            std::uint32_t code = STILL_ACTIVE;
            worker->GetExitCodeThread(&code);
            return sound->SynchronousInProgress() > 0 || code != STILL_ACTIVE;
        };
        while (!reached()) std::this_thread::yield();
    }
    const std::shared_ptr<platform::ISoundBackend> sounds = platform::CurrentSoundBackend();
    platform::SetSoundBackend(nullptr);
    struct Restore {
        std::shared_ptr<platform::ISoundBackend> backend;
        ~Restore() { platform::SetSoundBackend(backend); }
    } restore{sounds};
    CQuillfenDlg whole;
    whole.OnInitDialog();
    // On the same screen, so at the same density.
    whole.move(dlg->pos());
    if (whole.screen() != dlg->screen()) whole.windowHandle()->setScreen(dlg->screen());
    (void)QTest::qWaitFor(
        [&] { return whole.WindowImage().devicePixelRatio() == dlg->WindowRatio(); });
    EXPECT_EQ(whole.WindowImage().devicePixelRatio(), dlg->WindowRatio());
    whole.m_board = dlg->m_board;
    whole.m_nLastX = dlg->m_nLastX;
    whole.m_nLastY = dlg->m_nLastY;
    whole.m_nWinDirection = dlg->m_nWinDirection;
    whole.m_nWinFrom = dlg->m_nWinFrom;
    whole.m_nWinTo = dlg->m_nWinTo;
    whole.m_nMoveResult = dlg->m_nMoveResult;
    if (whole.m_nWinDirection != DIR_NONE) {
        // A jingle that never ends: a worker that is never resumed stays active.
        whole.m_pWinSoundThread =
            std::make_unique<CWinThread>([](void*) -> unsigned { return 0; }, nullptr);
    }
    if (const std::optional<QPoint> pointer = dlg->CursorClientPos()) {
        QMouseEvent move(QEvent::MouseMove, QPointF(*pointer), QPointF(whole.mapToGlobal(*pointer)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&whole, &move);
    }
    s_nFlameFrame = flame;
    whole.OnTimer(TIMER_TICK);
    return whole.WindowImage().copy();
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
