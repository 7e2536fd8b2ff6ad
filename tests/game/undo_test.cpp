// Taking back moves in each situation: before a game, during one, after either side's five.
#include "dialogfixture.h"
#include "game/fiverun.h"
#include "platform/winthread.h"

namespace {

using UndoButton = DialogFixture;

TEST_F(UndoButton, BeforeAnyGameOnlyDisablesTheButton) {
    Undo();
    EXPECT_FALSE(dlg->m_btnUndo.isEnabled());
    EXPECT_FALSE(dlg->m_bPlaying);
    EXPECT_FALSE(dlg->IsTimerRunning(TIMER_TICK));
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(UndoButton, TakesBackTheReplyAndTheStoneItAnswered) {
    Start();
    ClickCell(7, 7);
    const CellPos second = ClickFreeCell({8, 8});
    const CellPos reply = dlg->m_moveHistory[3];
    sound->Clear();
    Undo();
    ASSERT_EQ(dlg->m_moveHistory.size(), 2u);
    EXPECT_EQ(Cell(second.first, second.second), NOSTONE);
    EXPECT_EQ(Cell(reply.first, reply.second), NOSTONE);
    EXPECT_TRUE(dlg->m_btnUndo.isEnabled());
    EXPECT_TRUE(Sounds().empty());
    // The marker moves to the stone now last, the computer's opening reply.
    EXPECT_EQ(CellPos(dlg->m_nLastX, dlg->m_nLastY), dlg->m_moveHistory.back());
}

TEST_F(UndoButton, TakingBackTheOnlyExchangeEmptiesTheBoardAndAGainGetsACentreReply) {
    Start();
    ClickCell(2, 2);
    Undo();
    EXPECT_TRUE(dlg->m_moveHistory.empty());
    EXPECT_FALSE(dlg->m_btnUndo.isEnabled());
    EXPECT_EQ(dlg->m_nLastX, -1);
    EXPECT_EQ(dlg->m_nLastY, -1);
    for (unsigned char cell : dlg->m_board) ASSERT_EQ(cell, NOSTONE);

    ClickCell(0, 0);
    ASSERT_EQ(dlg->m_moveHistory.size(), 2u);
    const auto [x, y] = dlg->m_moveHistory[1];
    EXPECT_TRUE(x >= 4 && x <= 10 && y >= 4 && y <= 10);
}

TEST_F(UndoButton, AfterAHumanFiveResumesAndTakesBackOneStoneThenTwo) {
    Start();
    Play({{0, 0}, {0, 14}, {1, 0}, {1, 14}, {2, 0}, {2, 14}, {3, 0}, {14, 14}});
    ClickCell(4, 0);
    FinishJingle();
    ASSERT_FALSE(dlg->m_bPlaying);
    ASSERT_TRUE(dlg->m_btnStart.isEnabled());

    Undo();
    EXPECT_TRUE(dlg->m_bPlaying);
    EXPECT_TRUE(dlg->IsTimerRunning(TIMER_TICK));
    EXPECT_EQ(dlg->m_nMoveResult, -1);
    EXPECT_EQ(dlg->m_nWinDirection, -1);
    EXPECT_EQ(Cell(4, 0), NOSTONE);
    EXPECT_EQ(dlg->m_moveHistory.size(), 8u);
    EXPECT_FALSE(dlg->m_bPlayerMovedLast);
    EXPECT_EQ(dlg->m_nLastX, -1);
    EXPECT_TRUE(dlg->m_btnStart.isEnabled());  // a new game may replace the resumed one

    Undo();
    EXPECT_EQ(dlg->m_moveHistory.size(), 6u);
    EXPECT_EQ(Cell(3, 0), NOSTONE);
    EXPECT_EQ(Cell(14, 14), NOSTONE);
}

TEST_F(UndoButton, AfterAComputerFiveTakesBackItsStoneAndTheHumans) {
    Start();
    Play({{0, 0}, {5, 10}, {0, 2}, {6, 10}, {0, 4}, {7, 10}, {0, 6}, {8, 10}});
    ClickCell(14, 0);
    ASSERT_EQ(dlg->m_nMoveResult, 0);
    const CellPos five = dlg->m_moveHistory.back();
    FinishJingle();

    Undo();
    EXPECT_TRUE(dlg->m_bPlaying);
    EXPECT_EQ(dlg->m_nMoveResult, -1);
    EXPECT_EQ(Cell(five.first, five.second), NOSTONE);
    EXPECT_EQ(Cell(14, 0), NOSTONE);
    EXPECT_EQ(dlg->m_moveHistory.size(), 8u);
}

TEST_F(UndoButton, WhileTheRunBurnsStopsTheFlamesAndKeepsTheWorker) {
    sound->HoldSynchronous(true);
    Start();
    Play({{0, 0}, {0, 14}, {1, 0}, {1, 14}, {2, 0}, {2, 14}, {3, 0}, {14, 14}});
    ClickCell(4, 0);
    Tick();
    ASSERT_TRUE(dlg->m_pWinSoundThread);
    Undo();
    EXPECT_EQ(dlg->m_nWinDirection, -1);
    EXPECT_TRUE(dlg->m_pWinSoundThread);
    Tick();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(dlg->IsTimerRunning(TIMER_TICK));
}

TEST_F(UndoButton, NewGameKeepsTheButtonEnabledUntilPressedOnAnEmptyHistory) {
    Start();
    ClickCell(7, 7);
    dlg->m_btnStart.setEnabled(true);
    Start();
    EXPECT_TRUE(dlg->m_btnUndo.isEnabled());
    Undo();
    EXPECT_FALSE(dlg->m_btnUndo.isEnabled());
    EXPECT_TRUE(dlg->m_bPlaying);
}

}  // namespace
