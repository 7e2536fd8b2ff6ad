// The end of a game: the run burns while the jingle plays, then the message ends the game.
#include <QTest>
#include <algorithm>
#include <chrono>
#include <thread>

#include "dialogfixture.h"
#include "game/fiverun.h"
#include "platform/winthread.h"

namespace {

using EndOfGame = DialogFixture;

const std::vector<CellPos> HUMAN_FOUR = {{0, 0}, {0, 14}, {1, 0}, {1, 14},
                                         {2, 0}, {2, 14}, {3, 0}, {14, 14}};
const std::vector<CellPos> COMPUTER_FOUR = {{0, 0}, {5, 10}, {0, 2}, {6, 10},
                                            {0, 4}, {7, 10}, {0, 6}, {8, 10}};

TEST_F(EndOfGame, HumanWinBurnsWhileTheJinglePlaysThenCongratulates) {
    sound->HoldSynchronous(true);
    Start();
    Play(HUMAN_FOUR);
    ClickCell(4, 0);
    sound->Clear();

    Tick();  // starts the jingle on its worker
    ASSERT_TRUE(dlg->m_pWinSoundThread);
    Tick(3);  // still burning: the worker has not ended
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(dlg->IsTimerRunning(TIMER_TICK));
    EXPECT_TRUE(dlg->m_bPlaying);

    sound->HoldSynchronous(false);
    dlg->m_pWinSoundThread->WaitForExit();
    Tick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("恭喜，你赢得了游戏!"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Tessaroll"));
    EXPECT_EQ(boxes[0].type, platform::MB_OK);
    EXPECT_FALSE(dlg->IsTimerRunning(TIMER_TICK));
    EXPECT_FALSE(dlg->m_bPlaying);
    EXPECT_TRUE(dlg->m_btnStart.isEnabled());
    EXPECT_FALSE(dlg->m_pWinSoundThread);
    ASSERT_FALSE(sound->Records().empty());
    EXPECT_EQ(sound->Records()[0], (platform::SoundRecord{161, true}));
    // The final position stays on the board, and clicks only drag again.
    EXPECT_EQ(Cell(4, 0), BLACK);
    sound->Clear();
    ClickCell(10, 10);
    EXPECT_EQ(Cell(10, 10), NOSTONE);
    EXPECT_TRUE(Sounds().empty());
}

// Any sound while the run burns replaces the jingle, as every sound does: the jingle's call
// returns, and the next tick ends the game. Here the click of the pointer reaching an empty
// intersection.
TEST_F(EndOfGame, ASoundDuringTheJingleCutsItAndTheNextTickEndsTheGame) {
    sound->HoldSynchronous(true);  // a jingle that would play until released
    Start();
    Play(HUMAN_FOUR);
    ClickCell(4, 0);
    sound->Clear();
    Tick();  // starts the jingle on its worker
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound->SynchronousInProgress() == 1; }, 30000));

    PointAtCell(10, 10);
    Tick();  // the hover click
    // Waited for without running the event loop: there the window's own timer would tick, and
    // a tick after the jingle's end would end the game and free the worker under this wait.
    const CWinThread& worker = *dlg->m_pWinSoundThread;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::uint32_t code = STILL_ACTIVE;
    while (worker.GetExitCodeThread(&code), code == STILL_ACTIVE) {
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(code, STILL_ACTIVE) << "the jingle played on under the click";
    EXPECT_EQ(Sounds(), (std::vector<int>{161, 159}));
    Tick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("恭喜，你赢得了游戏!"));
    EXPECT_FALSE(dlg->m_bPlaying);
}

TEST_F(EndOfGame, ComputerWinEndsWithTheLossMessage) {
    Start();
    Play(COMPUTER_FOUR);
    ClickCell(14, 0);
    FinishJingle();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("抱歉，你输掉了游戏，继续努力!"));
    EXPECT_FALSE(dlg->m_bPlaying);
}

TEST_F(EndOfGame, AWorkerLeftFromATakenBackRunEndsTheNextRunAtOnce) {
    Start();
    Play(HUMAN_FOUR);
    ClickCell(4, 0);
    Tick();  // the jingle starts and, not held, ends at once
    dlg->m_pWinSoundThread->WaitForExit();
    Undo();
    ClickCell(4, 0);  // the same five again
    Tick();
    ASSERT_EQ(boxes.size(), 1u);  // no second jingle: the first tick shows the message
    EXPECT_EQ(CountSound(161), 1);
}

constexpr QRgb BLUE = 0xFF0000FF;

// A point on the left arm of the top-left bracket of an intersection.
QPoint BracketPoint(CellPos cell) {
    return {30 + 40 * cell.first - 20, 30 + 40 * cell.second - 15};
}

struct FinishedGame {
    const char* name;
    std::vector<CellPos> stones;
    CellPos winningClick;
    friend void PrintTo(const FinishedGame& game, std::ostream* out) { *out << game.name; }
};

class FinalPosition : public EndOfGame, public ::testing::WithParamInterface<FinishedGame> {};

// Once the message is closed no tick runs any more; whatever the last one drew would stay.
TEST_P(FinalPosition, ShowsStonesAndTheLastMoveOnlyAndSurvivesARepaint) {
    sound->HoldSynchronous(true);
    Start();
    Play(GetParam().stones);
    // An empty intersection: the tick draws a hover marker there. Its click sounds before the
    // five, so that it does not replace the jingle.
    PointAtCell(10, 10);
    Tick();
    ClickCell(GetParam().winningClick.first, GetParam().winningClick.second);
    Tick(2);
    const CellPos last(dlg->m_nLastX, dlg->m_nLastY);
    ASSERT_FALSE(DifferencesOutsideCell(last).empty()) << "flames and hover while burning";

    FinishJingle();
    ASSERT_EQ(boxes.size(), 1u);
    const std::vector<QPoint> stale = DifferencesOutsideCell(last);
    EXPECT_TRUE(stale.empty()) << stale.size() << " stale pixels, first at " << stale[0].x() << ","
                               << stale[0].y();
    const QPoint marker = BracketPoint(last);
    EXPECT_EQ(WindowPixel(marker.x(), marker.y()), BLUE);

    // An expose repaints the same final picture.
    const QImage finalPicture = dlg->WindowImage();
    dlg->WindowImage().fill(Qt::magenta);
    dlg->OnPaint();
    EXPECT_EQ(dlg->WindowImage(), finalPicture);
}

INSTANTIATE_TEST_SUITE_P(EndOfGame, FinalPosition,
                         ::testing::Values(FinishedGame{"HumanWin", HUMAN_FOUR, {4, 0}},
                                           FinishedGame{"ComputerWin", COMPUTER_FOUR, {14, 0}}),
                         [](const auto& row) { return std::string(row.param.name); });

// A five along a diagonal, off the centre, completed at one end: the flames burn on exactly its
// stones (the last-move marker sits on one of them), not on their mirror image.
struct DiagonalWin {
    const char* name;
    std::vector<CellPos> stones;  // black and white in turn, black first
    CellPos winningClick;
    std::vector<CellPos> run;
    friend void PrintTo(const DiagonalWin& win, std::ostream* out) { *out << win.name; }
};

class BurningRun : public EndOfGame, public ::testing::WithParamInterface<DiagonalWin> {
protected:
    // The intersections whose cell square shows anything over the composed board but the
    // last-move marker's blue, whose bracket reaches a pixel into the squares around it.
    std::vector<CellPos> CellsDrawnOver() const {
        const QImage composed = Composed().convertToFormat(QImage::Format_RGB32);
        const QImage shown = dlg->WindowImage().convertToFormat(QImage::Format_RGB32);
        std::vector<CellPos> cells;
        for (int x = 0; x < BOARD_SIZE; ++x) {
            for (int y = 0; y < BOARD_SIZE; ++y) {
                bool drawn = false;
                for (int py = 10 + 40 * y; py < 50 + 40 * y && !drawn; ++py) {
                    for (int px = 10 + 40 * x; px < 50 + 40 * x && !drawn; ++px) {
                        const QRgb pixel = shown.pixel(px, py);
                        drawn = pixel != composed.pixel(px, py) && pixel != BLUE;
                    }
                }
                if (drawn) cells.emplace_back(x, y);
            }
        }
        return cells;
    }
};

TEST_P(BurningRun, FlamesBurnOnTheStonesOfTheFive) {
    const DiagonalWin& win = GetParam();
    sound->HoldSynchronous(true);  // the jingle keeps playing, so the run keeps burning
    Start();
    Play(win.stones);
    ClickCell(win.winningClick.first, win.winningClick.second);
    PointAt(-100, -100);  // no hover marker
    ASSERT_EQ(dlg->m_nMoveResult, MOVE_FIVE);
    for (int frame = 0; frame < 3; ++frame) {
        Tick();
        std::vector<CellPos> expected = win.run;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(CellsDrawnOver(), expected) << "tick " << frame;
    }
    FinishJingle();
}

INSTANTIATE_TEST_SUITE_P(
    EndOfGame, BurningRun,
    ::testing::Values(
        DiagonalWin{"RisingCompletedAtItsUpperEnd",
                    {{2, 12}, {0, 14}, {3, 11}, {14, 0}, {4, 10}, {13, 0}, {5, 9}, {0, 0}},
                    {6, 8},
                    {{2, 12}, {3, 11}, {4, 10}, {5, 9}, {6, 8}}},
        DiagonalWin{"FallingCompletedAtItsLowerEnd",
                    {{9, 3}, {0, 14}, {10, 4}, {14, 0}, {11, 5}, {13, 14}, {12, 6}, {0, 0}},
                    {8, 2},
                    {{8, 2}, {9, 3}, {10, 4}, {11, 5}, {12, 6}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EndOfGame, ANewGameAfterTheMessageClearsTheBoard) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));  // paints reach the screen
    Start();
    Play(HUMAN_FOUR);
    ClickCell(4, 0);
    FinishJingle();
    ASSERT_EQ(boxes.size(), 1u);
    Start();
    // The start button turning grey repaints the window under it: a paint of that region
    // composes the new, empty board into the window picture but shows only that region.
    dlg->repaint(QRect(749, 199, 57, 141));
    PointAt(-100, -100);
    Tick();
    const QRect board(0, 0, 660, 630);
    EXPECT_EQ(dlg->ShownImage().copy(board), Composed().copy(board));
}

// Wiring: before any game a paint adds no marker to the composed board.
TEST_F(EndOfGame, BeforeAnyGameAPaintAddsNothingToTheComposedBoard) {
    dlg->WindowImage().fill(Qt::magenta);
    dlg->OnPaint();
    EXPECT_EQ(dlg->WindowImage(), Composed());
}

TEST_F(EndOfGame, TimerOtherThanTheTickDrawsNothing) {
    Start();
    ClickCell(7, 7);
    const QImage before = dlg->WindowImage();
    dlg->OnTimer(2);
    EXPECT_EQ(dlg->WindowImage(), before);
}

}  // namespace
