// Four behaviours that are sound here although a straight reading of the game's rules would
// break them: no reply without a move, a full board is a draw, no moves after a five, and the
// last-move marker after an undo.
#include <QTest>

#include "dialogfixture.h"
#include "engine/eveluation.h"
#include "engine/movegenerator.h"
#include "engine/searchengine.h"
#include "game/fiverun.h"
#include "platform/winthread.h"

namespace {

// An engine that never finds a move.
class CNoMoveEngine : public CSearchEngine {
public:
    bool FindBestMove(unsigned char*, int) override { return false; }
};

using MendedFaults = DialogFixture;

TEST_F(MendedFaults, NoReplyWhenTheEngineMakesNoMove) {
    Start();
    ClickCell(7, 7);  // the opening reply needs no engine
    dlg->m_pSearchEngine = std::make_unique<CNoMoveEngine>();
    dlg->m_pMoveGenerator = new CMoveGenerator;
    dlg->m_pEveluation = new CEveluation;
    dlg->m_pSearchEngine->AttachGenerator(dlg->m_pMoveGenerator);
    dlg->m_pSearchEngine->AttachEvaluator(dlg->m_pEveluation);
    const auto [rx, ry] = dlg->m_moveHistory[1];
    dlg->m_pSearchEngine->m_bestMove.x = static_cast<std::uint8_t>(rx);
    dlg->m_pSearchEngine->m_bestMove.y = static_cast<std::uint8_t>(ry);
    sound->Clear();

    ClickCell(0, 0);
    EXPECT_EQ(dlg->m_moveHistory.size(), 3u);  // nothing appended for the computer
    EXPECT_EQ(Cell(0, 0), BLACK);
    EXPECT_EQ(Cell(rx, ry), WHITE);
    EXPECT_TRUE(dlg->m_bPlayerMovedLast);
    EXPECT_EQ(CountSound(157), 0);
    EXPECT_EQ(dlg->m_nMoveResult, -1);
}

// Black on ((x / 2) + y) even: no five anywhere, 113 black and 112 white intersections.
unsigned char DrawnColour(int x, int y) {
    return ((x / 2) + y) % 2 == 0 ? BLACK : WHITE;
}

class FullBoard : public DialogFixture {
protected:
    // Everything but (0, 0), a black intersection, is on the board; the human is to move.
    void FillAllButTheLast() {
        Start();
        std::vector<CellPos> black, white;
        for (int x = 0; x < BOARD_SIZE; ++x) {
            for (int y = 0; y < BOARD_SIZE; ++y) {
                if (CellPos(x, y) == CellPos(0, 0)) continue;
                (DrawnColour(x, y) == BLACK ? black : white).emplace_back(x, y);
            }
        }
        ASSERT_EQ(DrawnColour(0, 0), BLACK);
        ASSERT_EQ(black.size(), white.size());
        std::vector<CellPos> order;
        for (size_t i = 0; i < black.size(); ++i) {
            order.push_back(black[i]);
            order.push_back(white[i]);
        }
        Play(order);
    }
};

TEST_F(FullBoard, FillingTheLastIntersectionIsADraw) {
    FillAllButTheLast();
    sound->Clear();
    ClickCell(0, 0);
    EXPECT_EQ(dlg->m_moveHistory.size(), 225u);  // no reply appended twice
    EXPECT_EQ(CountSound(157), 0);
    EXPECT_TRUE(boxes.empty());

    Tick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("棋盘已满，平局!"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Tessaroll"));
    EXPECT_EQ(boxes[0].type, platform::MB_OK);
    EXPECT_FALSE(dlg->m_bPlaying);
    EXPECT_TRUE(dlg->m_btnStart.isEnabled());
    EXPECT_FALSE(dlg->IsTimerRunning(TIMER_TICK));
    EXPECT_FALSE(dlg->m_pWinSoundThread);  // no jingle for a draw

    sound->Clear();
    ClickCell(3, 3);
    EXPECT_TRUE(Sounds().empty());  // only a drag now
}

TEST_F(FullBoard, AfterTheDrawTheMarkerIsOnTheStoneThatFilledTheBoard) {
    FillAllButTheLast();
    Tick();  // the marker on the computer's last stone
    ClickCell(0, 0);
    Tick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(DifferencesOutsideCell({0, 0}).empty());
    EXPECT_EQ(WindowPixel(10, 15), 0xFF0000FFu);  // the top-left bracket of (0, 0)
}

TEST_F(FullBoard, UndoAfterADrawResumesTheGame) {
    FillAllButTheLast();
    ClickCell(0, 0);
    Tick();
    Undo();
    EXPECT_TRUE(dlg->m_bPlaying);
    EXPECT_TRUE(dlg->IsTimerRunning(TIMER_TICK));
    EXPECT_EQ(dlg->m_nMoveResult, -1);
    EXPECT_EQ(Cell(0, 0), NOSTONE);
    EXPECT_EQ(dlg->m_moveHistory.size(), 224u);
    ClickCell(0, 0);
    EXPECT_EQ(Cell(0, 0), BLACK);
}

TEST_F(MendedFaults, ClicksAfterAFiveAreNotMoves) {
    sound->HoldSynchronous(true);
    Start();
    Play({{0, 0}, {0, 14}, {1, 0}, {1, 14}, {2, 0}, {2, 14}, {3, 0}, {14, 14}});
    ClickCell(4, 0);
    Tick();  // burning
    // The jingle's thread records its sound in its own time: let it, before listening.
    ASSERT_TRUE(QTest::qWaitFor([this] { return sound->SynchronousInProgress() == 1; }, 5000));
    sound->Clear();
    ClickCell(8, 8);
    EXPECT_EQ(Cell(8, 8), NOSTONE);
    EXPECT_EQ(dlg->m_moveHistory.size(), 9u);
    EXPECT_EQ(Sounds(), std::vector<int>{156});

    // The end still comes: the message is shown and the start button is enabled again.
    sound->HoldSynchronous(false);
    dlg->m_pWinSoundThread->WaitForExit();
    Tick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("恭喜，你赢得了游戏!"));
    EXPECT_TRUE(dlg->m_btnStart.isEnabled());
}

TEST_F(MendedFaults, NewGameAfterAFiveAcceptsMovesAgain) {
    Start();
    Play({{0, 0}, {0, 14}, {1, 0}, {1, 14}, {2, 0}, {2, 14}, {3, 0}, {14, 14}});
    ClickCell(4, 0);
    FinishJingle();
    Start();
    ClickCell(7, 7);
    EXPECT_EQ(Cell(7, 7), BLACK);
    EXPECT_EQ(dlg->m_moveHistory.size(), 2u);
}

TEST_F(MendedFaults, MarkerAfterUndoIsTheStoneNowLast) {
    Start();
    ClickCell(7, 7);
    ClickFreeCell({6, 6});
    ClickFreeCell({5, 5});
    ASSERT_EQ(dlg->m_moveHistory.size(), 6u);
    Undo();
    EXPECT_EQ(CellPos(dlg->m_nLastX, dlg->m_nLastY), dlg->m_moveHistory[3]);
    Undo();
    EXPECT_EQ(CellPos(dlg->m_nLastX, dlg->m_nLastY), dlg->m_moveHistory[1]);
    Undo();
    EXPECT_EQ(dlg->m_nLastX, -1);
    EXPECT_EQ(dlg->m_nLastY, -1);
}

}  // namespace
