// A new game, the human's stone, the centre opening and the engine's replies, through clicks.
#include <QTest>

#include "dialogfixture.h"
#include "engine/eveluation.h"
#include "engine/movegenerator.h"
#include "engine/negascout_tt_hh.h"
#include "engine/searchengine.h"
#include "game/fiverun.h"
#include "platform/winthread.h"

namespace {

using TurnCycle = DialogFixture;

TEST_F(TurnCycle, BeforeAGameClicksOnlyDrag) {
    ClickCell(7, 7);
    EXPECT_EQ(Cell(7, 7), NOSTONE);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FALSE(dlg->IsTimerRunning(TIMER_TICK));
}

TEST_F(TurnCycle, NewGameSetsEverythingUp) {
    Start();
    EXPECT_TRUE(dlg->m_bPlaying);
    EXPECT_TRUE(dlg->IsTimerRunning(TIMER_TICK));
    EXPECT_FALSE(dlg->m_btnStart.isEnabled());
    EXPECT_EQ(dlg->m_nLastX, -1);
    EXPECT_EQ(dlg->m_nLastY, -1);
    EXPECT_EQ(dlg->m_nWinDirection, -1);
    EXPECT_EQ(dlg->m_nPlayerColor, BLACK);
    ASSERT_TRUE(dlg->m_pSearchEngine);
    EXPECT_TRUE(dlg->m_pSearchEngine->m_nDepthLimit == 1 ||
                dlg->m_pSearchEngine->m_nDepthLimit == 2);
    EXPECT_EQ(Sounds(), std::vector<int>{164});
    for (unsigned char cell : dlg->m_board) ASSERT_EQ(cell, NOSTONE);
}

TEST_F(TurnCycle, FirstReplyIsARandomEmptyPointOfTheCentreSquare) {
    Start();
    ClickCell(7, 7);
    ASSERT_EQ(dlg->m_moveHistory.size(), 2u);
    EXPECT_EQ(dlg->m_moveHistory[0], CellPos(7, 7));
    const auto [x, y] = dlg->m_moveHistory[1];
    EXPECT_GE(x, 4);
    EXPECT_LE(x, 10);
    EXPECT_GE(y, 4);
    EXPECT_LE(y, 10);
    EXPECT_NE(CellPos(x, y), CellPos(7, 7));
    EXPECT_EQ(Cell(7, 7), BLACK);
    EXPECT_EQ(Cell(x, y), WHITE);
    EXPECT_EQ(dlg->m_nLastX, x);
    EXPECT_EQ(dlg->m_nLastY, y);
    EXPECT_EQ(dlg->m_pSearchEngine->m_bestMove.x, x);
    EXPECT_EQ(dlg->m_pSearchEngine->m_bestMove.y, y);
    EXPECT_FALSE(dlg->m_bPlayerMovedLast);
    EXPECT_TRUE(dlg->m_btnUndo.isEnabled());
    EXPECT_EQ(CountSound(157), 1);
}

TEST_F(TurnCycle, OpeningReplyAvoidsTheHumanStoneEverywhereInTheSquare) {
    for (int x = 4; x <= 10; ++x) {
        for (int y = 4; y <= 10; ++y) {
            dlg->m_btnStart.setEnabled(true);
            Start();
            ClickCell(x, y);
            ASSERT_EQ(dlg->m_moveHistory.size(), 2u);
            const auto [rx, ry] = dlg->m_moveHistory[1];
            ASSERT_NE(CellPos(rx, ry), CellPos(x, y));
            ASSERT_TRUE(rx >= 4 && rx <= 10 && ry >= 4 && ry <= 10);
        }
    }
}

TEST_F(TurnCycle, LaterRepliesComeFromTheEngine) {
    Start();
    ClickCell(7, 7);
    ClickFreeCell({8, 8});
    ASSERT_EQ(dlg->m_moveHistory.size(), 4u);
    const auto [x, y] = dlg->m_moveHistory[3];
    EXPECT_EQ(Cell(x, y), WHITE);
    EXPECT_EQ(dlg->m_pSearchEngine->m_bestMove.x, x);
    EXPECT_EQ(dlg->m_pSearchEngine->m_bestMove.y, y);
    int black = 0, white = 0;
    for (unsigned char cell : dlg->m_board) {
        black += cell == BLACK;
        white += cell == WHITE;
    }
    EXPECT_EQ(black, 2);
    EXPECT_EQ(white, 2);
    EXPECT_EQ(CountSound(157), 2);
}

TEST_F(TurnCycle, RejectedClicksPlayTheNotAMoveSoundAndChangeNothing) {
    Start();
    ClickCell(7, 7);
    sound->Clear();
    const auto before = dlg->m_board;
    for (QPoint miss :
         {QPoint(30 + 40 * 7, 30 + 40 * 7), QPoint(5, 5), QPoint(700, 500), QPoint(620, 310)}) {
        ClickAt(miss.x(), miss.y());
    }
    EXPECT_EQ(dlg->m_board, before);
    EXPECT_EQ(dlg->m_moveHistory.size(), 2u);
    EXPECT_EQ(Sounds(), std::vector<int>(4, 156));
}

TEST_F(TurnCycle, HumanStoneShowsBeforeTheReply) {
    Start();
    Tick();  // the empty board on the window
    const QRgb empty = WindowPixel(30 + 40 * 3, 30 + 40 * 3);
    ClickCell(3, 3);
    // No tick has run since: the stone on the window comes from the click handler itself.
    EXPECT_NE(WindowPixel(30 + 40 * 3, 30 + 40 * 3), empty);
}

TEST_F(TurnCycle, HumanFiveEndsTheHandlerWithoutReply) {
    Start();
    Play({{0, 0}, {0, 14}, {1, 0}, {1, 14}, {2, 0}, {2, 14}, {3, 0}, {14, 14}});
    sound->Clear();
    ClickCell(4, 0);
    EXPECT_EQ(dlg->m_nMoveResult, 0);
    EXPECT_EQ(dlg->m_nWinDirection, DIR_ROW);
    EXPECT_EQ(dlg->m_nWinFrom, 0);
    EXPECT_EQ(dlg->m_nWinTo, 4);
    EXPECT_TRUE(dlg->m_bPlayerMovedLast);
    EXPECT_EQ(dlg->m_moveHistory.size(), 9u);
    EXPECT_EQ(dlg->m_nLastX, 4);
    EXPECT_EQ(dlg->m_nLastY, 0);
    EXPECT_EQ(CountSound(157), 0);
}

TEST_F(TurnCycle, ComputerCompletesItsOpenFour) {
    Start();
    // White has an open four on row 10; the human looks elsewhere.
    Play({{0, 0}, {5, 10}, {0, 2}, {6, 10}, {0, 4}, {7, 10}, {0, 6}, {8, 10}});
    ClickCell(14, 0);
    EXPECT_EQ(dlg->m_nMoveResult, 0);
    EXPECT_EQ(dlg->m_nWinDirection, DIR_ROW);
    EXPECT_FALSE(dlg->m_bPlayerMovedLast);
    EXPECT_EQ(dlg->m_nLastY, 10);
    EXPECT_TRUE(dlg->m_nLastX == 4 || dlg->m_nLastX == 9);
    EXPECT_EQ(dlg->m_moveHistory.back(), CellPos(dlg->m_nLastX, dlg->m_nLastY));
}

// The game's engine, counting its own end: the new engine may well take the old one's address,
// so only the destructor shows that the old engine went.
class CCountedEngine : public CNegaScout_TT_HH {
public:
    explicit CCountedEngine(int& destroyed) : m_destroyed(destroyed) {}
    ~CCountedEngine() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

TEST_F(TurnCycle, NewGameReplacesTheEngineAndClearsTheBoard) {
    Start();
    ClickCell(7, 7);
    // The running game's engine, with collaborators of its own like the window's.
    int destroyed = 0;
    auto counted = std::make_unique<CCountedEngine>(destroyed);
    dlg->m_pMoveGenerator = new CMoveGenerator;
    dlg->m_pEveluation = new CEveluation;
    counted->AttachGenerator(dlg->m_pMoveGenerator);
    counted->AttachEvaluator(dlg->m_pEveluation);
    dlg->m_pSearchEngine = std::move(counted);

    dlg->m_btnStart.setEnabled(true);
    Start();
    EXPECT_EQ(destroyed, 1) << "the old engine was not destroyed";
    ASSERT_NE(dlg->m_pSearchEngine.get(), nullptr);
    EXPECT_EQ(dynamic_cast<CCountedEngine*>(dlg->m_pSearchEngine.get()), nullptr)
        << "the old engine is still in place";
    EXPECT_TRUE(dlg->m_moveHistory.empty());
    EXPECT_EQ(Cell(7, 7), NOSTONE);
}

TEST_F(TurnCycle, GamesAreReproducibleWithAFixedClock) {
    std::vector<CellPos> replies[2];
    for (auto& reply : replies) {
        dlg->m_btnStart.setEnabled(true);
        Start();
        ClickCell(7, 7);
        ClickFreeCell({6, 6});
        reply.assign(dlg->m_moveHistory.begin(), dlg->m_moveHistory.end());
    }
    EXPECT_EQ(replies[0], replies[1]);
}

TEST_F(TurnCycle, StonePointerOnlyDuringAGameOverAnIntersection) {
    PointAtCell(5, 5);
    dlg->OnSetCursor();
    EXPECT_EQ(dlg->cursor().shape(), Qt::ArrowCursor);
    Start();
    dlg->OnSetCursor();
    EXPECT_EQ(dlg->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(dlg->cursor().hotSpot(), QPoint(7, 1));
    PointAt(700, 300);
    dlg->OnSetCursor();
    EXPECT_EQ(dlg->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
