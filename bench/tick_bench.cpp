// Speed of the main window's animation tick: compose the board, burn a run, draw the markers,
// present the board part. A running game pays this every 50 ms. Headless, on an offscreen
// desktop of two screens, one at device pixel ratio 1 and one at 2: every case runs on both
// (the argument is the ratio). Sounds are recorded, not played.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <memory>

#include "app/quillfendlg.h"
#include "game/fiverun.h"
#include "platform/window/dialog.h"
#include "platform/sound/recordingsoundbackend.h"
#include "platform/sound/soundservice.h"

namespace {

std::shared_ptr<platform::CRecordingSoundBackend> g_sound;

void PointAt(CQuillfenDlg& dlg, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(dlg.mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &move);
}

// The window on the screen of the ratio asked for (the nearest there is), shown and exposed,
// so presenting really paints.
std::unique_ptr<CQuillfenDlg> OpenWindow(const benchmark::State& state) {
    const qreal ratio = qreal(state.range(0));
    QScreen* target = QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (std::abs(screen->devicePixelRatio() - ratio) <
            std::abs(target->devicePixelRatio() - ratio)) {
            target = screen;
        }
    }
    auto dlg = std::make_unique<CQuillfenDlg>();
    dlg->OnInitDialog();
    dlg->move(target->geometry().topLeft() + QPoint(40, 40));
    while (!dlg->windowHandle()->isExposed() || dlg->screen() != target ||
           dlg->WindowImage().devicePixelRatio() != dlg->devicePixelRatioF()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    dlg->OnStartClicked();
    // The pointer rests on an intersection, so the hover marker is drawn too.
    PointAt(*dlg, QPoint(310, 310));
    return dlg;
}

// A tick that draws: the pointer moves to another intersection before each one.
void BM_TickEmptyBoard(benchmark::State& state) {
    auto dlg = OpenWindow(state);
    bool left = false;
    for (auto _ : state) {
        PointAt(*dlg, QPoint(left ? 310 : 350, 310));
        left = !left;
        dlg->OnTimer(TIMER_TICK);
    }
}
BENCHMARK(BM_TickEmptyBoard)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A tick after something else painted the window (a move, an expose): the whole board is
// composed and compared.
void BM_TickAfterAPaint(benchmark::State& state) {
    auto dlg = OpenWindow(state);
    bool left = false;
    for (auto _ : state) {
        state.PauseTiming();
        dlg->repaint();
        PointAt(*dlg, QPoint(left ? 310 : 350, 310));
        left = !left;
        state.ResumeTiming();
        dlg->OnTimer(TIMER_TICK);
    }
}
BENCHMARK(BM_TickAfterAPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What an expose costs: Qt repaints the whole window (the board composed again, the buttons over
// it), for a running game with a stone on the board.
void BM_ExposeRepaint(benchmark::State& state) {
    auto dlg = OpenWindow(state);
    dlg->OnLButtonDown(0, QPoint(310, 310));
    dlg->OnTimer(TIMER_TICK);
    for (auto _ : state) dlg->repaint();
}
BENCHMARK(BM_ExposeRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A tick right after a move: the human's stone and the computer's reply were each drawn at once.
void BM_TickAfterAMove(benchmark::State& state) {
    auto dlg = OpenWindow(state);
    int order = 0;
    for (auto _ : state) {
        state.PauseTiming();
        do {
            if (!dlg->m_bPlaying || dlg->m_nMoveResult != MOVE_GOES_ON) {
                dlg->OnStartClicked();  // a game that ended starts again
                dlg->OnTimer(TIMER_TICK);
            }
            // Intersections in a scattered order (37 and 225 share no factor).
            int cell = 0;
            do {
                cell = (order++ * 37) % BOARD_CELLS;
            } while (dlg->m_board[cell] != NOSTONE);
            dlg->OnLButtonDown(
                0, QPoint(30 + 40 * (cell / BOARD_SIZE), 30 + 40 * (cell % BOARD_SIZE)));
            QCoreApplication::processEvents();
        } while (!dlg->m_bPlaying || dlg->m_nMoveResult != MOVE_GOES_ON);
        state.ResumeTiming();
        dlg->OnTimer(TIMER_TICK);
    }
}
BENCHMARK(BM_TickAfterAMove)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A running game that nobody touches: nothing changed since the last tick.
void BM_TickIdleGame(benchmark::State& state) {
    auto dlg = OpenWindow(state);
    for (auto _ : state) dlg->OnTimer(TIMER_TICK);
}
BENCHMARK(BM_TickIdleGame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// 150 stones, a last move, and a five burning along row 7 while the jingle "plays".
void BM_TickCrowdedBoardBurning(benchmark::State& state) {
    auto dlg = OpenWindow(state);
    int placed = 0;
    for (int i = 0; i < BOARD_CELLS && placed < 150; i += 3, ++placed) {
        dlg->m_board[i] = placed % 2 ? WHITE : BLACK;
    }
    for (int x = 3; x <= 7; ++x) dlg->m_board[BoardIndex(x, 7)] = BLACK;
    dlg->m_nLastX = 7;
    dlg->m_nLastY = 7;
    dlg->m_nWinDirection = DIR_ROW;
    dlg->m_nWinFrom = 3;
    dlg->m_nWinTo = 7;
    dlg->m_nMoveResult = MOVE_FIVE;
    g_sound->HoldSynchronous(true);
    dlg->OnTimer(TIMER_TICK);  // starts the jingle's worker, which stays active while held
    for (auto _ : state) dlg->OnTimer(TIMER_TICK);
    g_sound->HoldSynchronous(false);
}
BENCHMARK(BM_TickCrowdedBoardBurning)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The program's own work until its first frame can be shown: build the window, initialise it
// (without the 1.2 s animation), compose and paint the board once.
void BM_WindowToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        CQuillfenDlg dlg;
        dlg.OnInitDialog();
        dlg.OnPaint();
        benchmark::DoNotOptimize(dlg.WindowImage().constBits());
    }
}
BENCHMARK(BM_WindowToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUILLFEN_TWO_SCREENS);
    }
    QApplication application(argc, argv);
    platform::SetAnimationTimeScale(0.0);
    g_sound = std::make_shared<platform::CRecordingSoundBackend>();
    platform::SetSoundBackend(g_sound);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::SetSoundBackend(nullptr);
    return 0;
}
