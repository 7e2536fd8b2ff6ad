// The moves the search chooses, checked against brute force, and its treatment of boards that
// leave no move.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "boardfixture.h"
#include "eveluation.h"
#include "movegenerator.h"
#include "negascout_tt_hh.h"
#include "positions.h"
#include "random.h"

namespace {

class NegaScoutTest : public ::testing::Test {
protected:
    void SetUp() override { UseFixedClock(); }
    void TearDown() override { SetRandomClock(nullptr); }

    std::unique_ptr<CNegaScout_TT_HH> MakeEngine(int depth) {
        auto engine = std::make_unique<CNegaScout_TT_HH>();
        engine->SetDepthLimit(depth);
        engine->AttachGenerator(new CMoveGenerator);
        engine->AttachEvaluator(new CEveluation);
        return engine;
    }

    // What the game does before every search, then the search.
    static bool Search(CNegaScout_TT_HH& engine, Board& board) {
        engine.m_pGenerator->ClearScores();
        return engine.FindBestMove(board.data(), 0);
    }
};

// Root moves in the order the root tries them: with an empty history that is generation order.
std::vector<SCOREDMOVE> RootMoves(const Board& board) {
    CMoveGenerator generator;
    const int count = generator.GenerateMoves(board.data(), 1);
    return {generator.m_moveLists[1], generator.m_moveLists[1] + count};
}

// Value of a root move by plain minimax, from the root side's point of view.
int BruteValue(const Board& board, const SCOREDMOVE& m, int depth, CEveluation& eval) {
    Board child = board;
    child[Cell(m.x, m.y)] = 0;
    if (depth == 1) return -eval.Evaluate(child.data(), 1);
    const int g = eval.Evaluate(child.data(), 1);
    if (g == 9999 || g == -9999) return -g;
    int worst = 1 << 30;
    for (const SCOREDMOVE& r : RootMoves(child)) {
        Board leaf = child;
        leaf[Cell(r.x, r.y)] = 1;
        worst = std::min(worst, eval.Evaluate(leaf.data(), 0));
    }
    return worst;
}

struct Expected {
    bool moves;
    int x, y;
    std::vector<int> rewarded;  // depth 1: indices (x·15 + y) of the history entries set to 4
};

Expected BruteForce(const Board& board, int depth) {
    CEveluation eval;
    const int rootEval = eval.Evaluate(board.data(), 0);
    if (rootEval == 9999 || rootEval == -9999) return {false, 0, 0, {}};
    const auto moves = RootMoves(board);
    if (moves.empty()) return {false, 0, 0, {}};
    int best = -1, bestValue = 0, lastRaise = -1;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int v = BruteValue(board, moves[i], depth, eval);
        if (best == -1 || v > bestValue) {
            best = static_cast<int>(i);
            bestValue = v;
            if (i > 0) lastRaise = static_cast<int>(i);
        }
    }
    Expected e{true, moves[best].x, moves[best].y, {}};
    if (lastRaise > 0) e.rewarded.push_back(moves[lastRaise].x * 15 + moves[lastRaise].y);
    return e;
}

void ExpectOneNewStone(const Board& before, const Board& after, int x, int y) {
    int changed = 0;
    for (int i = 0; i < BOARD_CELLS; ++i) changed += before[i] != after[i];
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(before[Cell(x, y)], NOSTONE);
    EXPECT_EQ(after[Cell(x, y)], 0);
}

TEST_F(NegaScoutTest, DepthOneMatchesBruteForceAndRewardsTheLastReSearch) {
    auto engine = MakeEngine(1);
    for (unsigned seed = 1; seed <= 200; ++seed) {
        Board board = RandomBoard(seed, 4 + seed % 50);
        const Board before = board;
        const Expected e = BruteForce(board, 1);
        ASSERT_EQ(Search(*engine, board), e.moves) << "seed " << seed;
        if (!e.moves) {
            EXPECT_EQ(board, before);
            continue;
        }
        EXPECT_EQ(engine->m_bestMove.x, e.x) << "seed " << seed;
        EXPECT_EQ(engine->m_bestMove.y, e.y) << "seed " << seed;
        ExpectOneNewStone(before, board, e.x, e.y);
        // Depth 1 never cuts off at the root, so the only reward is the last re-search's.
        for (int i = 0; i < BOARD_CELLS; ++i) {
            const bool rewarded = !e.rewarded.empty() && e.rewarded[0] == i;
            ASSERT_EQ(engine->m_history[i], rewarded ? 4 : 0) << "seed " << seed << " at " << i;
        }
    }
}

TEST_F(NegaScoutTest, DepthTwoMatchesBruteForceOnTheBenchSuite) {
    auto engine = MakeEngine(2);
    for (const BenchPosition& p : BenchPositions()) {
        if (p.name.rfind("corners", 0) == 0) continue;  // 223 × 222 leaves: slow, nothing new
        Board board = p.board;
        const Board before = board;
        const Expected e = BruteForce(board, 2);
        ASSERT_EQ(Search(*engine, board), e.moves) << p.name;
        EXPECT_EQ(engine->m_bestMove.x, e.x) << p.name;
        EXPECT_EQ(engine->m_bestMove.y, e.y) << p.name;
        ExpectOneNewStone(before, board, e.x, e.y);
    }
}

TEST_F(NegaScoutTest, TakesAWinAndBlocksAFour) {
    // Code 0 (to move) has four in a row open at (9, 7); code 1 has scattered stones.
    const Board win = MakeBoard({{5, 7}, {6, 7}, {7, 7}, {8, 7}}, {{4, 7}, {6, 9}, {9, 9}, {3, 3}});
    // Code 1 has four in a column blocked above; code 0 must take (10, 10).
    const Board block =
        MakeBoard({{10, 5}, {3, 3}, {12, 12}}, {{10, 6}, {10, 7}, {10, 8}, {10, 9}});
    for (int depth = 1; depth <= 2; ++depth) {
        auto engine = MakeEngine(depth);
        Board board = win;
        ASSERT_TRUE(Search(*engine, board));
        EXPECT_EQ(engine->m_bestMove.x, 9) << "depth " << depth;
        EXPECT_EQ(engine->m_bestMove.y, 7) << "depth " << depth;
        board = block;
        ASSERT_TRUE(Search(*engine, board));
        EXPECT_EQ(engine->m_bestMove.x, 10) << "depth " << depth;
        EXPECT_EQ(engine->m_bestMove.y, 10) << "depth " << depth;
    }
}

TEST_F(NegaScoutTest, FirstOfEqualMovesWins) {
    // One opposing stone in the centre: at depth 1 all eight neighbours are worth −1, and the
    // first generated, (6, 6), is kept although seven later moves tie with it.
    auto engine = MakeEngine(1);
    Board board = MakeBoard({}, {{7, 7}});
    ASSERT_TRUE(Search(*engine, board));
    EXPECT_EQ(engine->m_bestMove.x, 6);
    EXPECT_EQ(engine->m_bestMove.y, 6);
    for (int i = 0; i < BOARD_CELLS; ++i) EXPECT_EQ(engine->m_history[i], 0) << i;
}

TEST_F(NegaScoutTest, NoMoveLeavesTheBoardAndReportsIt) {
    Board full;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        // Stripes of two keep any colour from making five in a row, column or diagonal.
        full[i] = static_cast<unsigned char>(((i % 15) / 2 + (i / 15)) % 2);
    }
    const Board five = MakeBoard({{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, {{2, 3}, {3, 3}});
    const Board empty = MakeBoard({});
    for (int depth = 1; depth <= 2; ++depth) {
        auto engine = MakeEngine(depth);
        // A fresh engine has no remembered move to fall back on.
        for (const Board& start : {full, five, empty}) {
            Board board = start;
            EXPECT_FALSE(Search(*engine, board));
            EXPECT_EQ(board, start);
        }
        // After a real search there is a remembered move; it is neither written over a stone
        // nor played beside a standing five, and it stays remembered.
        Board open = MakeBoard({{7, 7}}, {{8, 8}});
        ASSERT_TRUE(Search(*engine, open));
        const SCOREDMOVE remembered = engine->m_bestMove;
        Board fiveOccupied = five;
        fiveOccupied[Cell(remembered.x, remembered.y)] = 1;
        for (const Board& start : {full, five, fiveOccupied, empty}) {
            Board board = start;
            EXPECT_FALSE(Search(*engine, board)) << "depth " << depth;
            EXPECT_EQ(board, start);
            EXPECT_EQ(engine->m_bestMove.x, remembered.x);
            EXPECT_EQ(engine->m_bestMove.y, remembered.y);
        }
    }
}

TEST_F(NegaScoutTest, RootAnsweredByTheTablePlaysTheRememberedMove) {
    // Roots r, a, b whose stones cancel out (r ^ a ^ b = 0) give the fourth search the first
    // one's check offset, so r's own root entry answers the fourth search of r at once. No move
    // is chosen then; the move remembered from the search before is played, as it is empty.
    for (int depth = 1; depth <= 2; ++depth) {
        auto engine = MakeEngine(depth);
        const Board r = MakeBoard({}, {{7, 7}});
        const Board a = MakeBoard({{9, 8}}, {{7, 7}});
        const Board b = MakeBoard({{9, 8}});
        Board board = r;
        ASSERT_TRUE(Search(*engine, board));
        const SCOREDMOVE searchedForR = engine->m_bestMove;
        board = a;
        ASSERT_TRUE(Search(*engine, board));
        board = b;
        ASSERT_TRUE(Search(*engine, board));
        const SCOREDMOVE remembered = engine->m_bestMove;
        ASSERT_NE(Cell(remembered.x, remembered.y), Cell(7, 7));
        // Otherwise a real search of r could not be told from the table's answer.
        ASSERT_NE(Cell(remembered.x, remembered.y), Cell(searchedForR.x, searchedForR.y));

        engine->m_pGenerator->ClearScores();
        board = r;
        ASSERT_TRUE(engine->FindBestMove(board.data(), 0)) << "depth " << depth;
        EXPECT_EQ(engine->m_bestMove.x, remembered.x);
        EXPECT_EQ(engine->m_bestMove.y, remembered.y);
        ExpectOneNewStone(r, board, remembered.x, remembered.y);
    }
}

TEST_F(NegaScoutTest, KeyAndCheckDescribeTheRootAfterASearch) {
    auto engine = MakeEngine(2);
    Board board = BenchPositions()[10].board;
    const Board root = board;
    ASSERT_TRUE(Search(*engine, board));
    const auto key = engine->m_curKey;
    engine->HashBoard(root.data());  // a second hash of the root restores the previous offset
    EXPECT_EQ(engine->m_curKey, key);
}

}  // namespace
