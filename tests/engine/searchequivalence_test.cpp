// The engine against the literal reference search: the same answer, board, chosen record, node
// count, history table, key and transposition tables, on random boards, on both benchmark suites
// and along whole games, so that the engine's shortcuts change nothing but its speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "boardfixture.h"
#include "eveluation.h"
#include "movegenerator.h"
#include "negascout_tt_hh.h"
#include "positions.h"
#include "random.h"
#include "reference_search.h"

namespace {

// An evaluator of its own judgement (half the pattern score, fives kept), which the engine must
// ask instead of answering from its tally.
class HalvedEvaluator : public CEveluation {
public:
    std::int32_t Evaluate(const unsigned char* board, int side) override {
        ++m_nCalls;
        const std::int32_t s = CEveluation::Evaluate(board, side);
        return (s == SCORE_FIVE || s == -SCORE_FIVE) ? s : s / 2;
    }
    int m_nCalls = 0;
};

class SearchEquivalence : public ::testing::Test {
protected:
    void SetUp() override { UseFixedClock(); }
    void TearDown() override { SetRandomClock(nullptr); }

    // Both engines draw the same keys from the fixed clock and start with zeroed tables.
    template <typename Evaluator = CEveluation>
    void MakeEngines(int depth) {
        m_fast = std::make_unique<CNegaScout_TT_HH>();
        m_fast->AttachGenerator(new CMoveGenerator);
        m_fast->AttachEvaluator(new Evaluator);
        m_plain = std::make_unique<CReferenceSearch>();
        m_plain->AttachGenerator(new CMoveGenerator);
        m_plain->AttachEvaluator(new Evaluator);
        SetDepth(depth);
    }

    void SetDepth(int depth) {
        m_fast->SetDepthLimit(depth);
        m_plain->SetDepthLimit(depth);
    }

    // Searches start with both engines and compares everything a search leaves behind; returns
    // the board after the move (start itself when there was none).
    Board ExpectSameSearch(const Board& start, const std::string& what, bool compareTables) {
        Board fastBoard = start;
        Board plainBoard = start;
        m_fast->m_pGenerator->ClearScores();
        const bool fastMoved = m_fast->FindBestMove(fastBoard.data(), 0);
        const bool plainMoved = m_plain->FindBestMove(plainBoard.data(), 0);
        EXPECT_EQ(fastMoved, plainMoved) << what;
        EXPECT_EQ(fastBoard, plainBoard) << what;
        EXPECT_EQ(m_fast->m_bestMove.x, m_plain->m_bestMove.x) << what;
        EXPECT_EQ(m_fast->m_bestMove.y, m_plain->m_bestMove.y) << what;
        EXPECT_EQ(m_fast->m_bestMove.score, m_plain->m_bestMove.score) << what;
        EXPECT_EQ(m_fast->m_nNodes, m_plain->m_nNodes) << what;
        EXPECT_EQ(m_fast->m_curKey, m_plain->m_curKey) << what;
        EXPECT_EQ(m_fast->m_curCheck, m_plain->m_curCheck) << what;
        EXPECT_TRUE(std::equal(std::begin(m_fast->m_history), std::end(m_fast->m_history),
                               std::begin(m_plain->m_history)))
            << what;
        // The root's own entry holds the value the root returned (both key and check value
        // describe the root again after a search).
        const TTENTRY& fastRoot = m_fast->m_pTable[0][m_fast->m_curKey & TT_MASK];
        const TTENTRY& plainRoot = m_plain->m_pTable[0][m_plain->m_curKey & TT_MASK];
        EXPECT_EQ(std::memcmp(&fastRoot, &plainRoot, sizeof(TTENTRY)), 0) << what;
        if (fastRoot.check == m_fast->m_curCheck && fastRoot.depth == m_fast->m_nRootDepth) {
            EXPECT_EQ(fastRoot.value, m_plain->m_nRootValue) << what;
        }
        if (compareTables) {
            for (int s = 0; s < 2; ++s) {
                EXPECT_EQ(std::memcmp(m_fast->m_pTable[s], m_plain->m_pTable[s],
                                      TT_SIZE * sizeof(TTENTRY)),
                          0)
                    << what << " table " << s;
            }
        }
        return fastBoard;
    }

    // Plays one game from start, each side in turn moving as code 0 (the board's codes swapped
    // for it, as the game and the brain do), until a five, no move or maxMoves.
    void ExpectSameGame(Board board, int maxMoves, const std::string& name) {
        for (int move = 0; move < maxMoves && !HasFatalFailure(); ++move) {
            const std::string what = name + " move " + std::to_string(move);
            const Board after = ExpectSameSearch(board, what, move % 8 == 0);
            if (after == board) return;
            board = after;
            for (auto& cell : board) {
                if (cell != NOSTONE) cell ^= 1;  // the other side moves next, as code 0
            }
        }
    }

    std::unique_ptr<CNegaScout_TT_HH> m_fast;
    std::unique_ptr<CReferenceSearch> m_plain;
};

TEST_F(SearchEquivalence, RandomBoardsAtDepthsOneAndTwo) {
    // Stones anywhere: the candidate rectangle is most of the board, with fives and fours about.
    MakeEngines(1);
    for (unsigned seed = 1; seed <= 240 && !HasFatalFailure(); ++seed) {
        SetDepth(1 + static_cast<int>(seed % 2));
        const Board board = RandomBoard(seed, 2 + static_cast<int>(seed % 23));
        ExpectSameSearch(board, "seed " + std::to_string(seed), seed % 20 == 0);
    }
}

TEST_F(SearchEquivalence, ClusteredBoardsAtDepthThree) {
    MakeEngines(3);
    for (unsigned seed = 1; seed <= 60 && !HasFatalFailure(); ++seed) {
        const Board board = BenchBoard(5 + static_cast<int>(seed % 40), 500 + seed);
        ExpectSameSearch(board, "seed " + std::to_string(seed), seed % 20 == 0);
    }
}

TEST_F(SearchEquivalence, BenchSuiteAtTheGamesDepths) {
    for (int depth = 1; depth <= 2; ++depth) {
        MakeEngines(depth);
        for (const BenchPosition& p : BenchPositions()) {
            ExpectSameSearch(p.board, p.name + " depth " + std::to_string(depth), false);
        }
    }
}

TEST_F(SearchEquivalence, MidgameSuiteAtDepthsThreeAndFour) {
    MakeEngines(3);
    for (const BenchPosition& p : BenchMidgamePositions()) {
        ExpectSameSearch(p.board, p.name + " depth 3", false);
    }
    SetDepth(4);
    for (std::size_t i = 0; i < BenchMidgamePositions().size(); i += 6) {
        const BenchPosition& p = BenchMidgamePositions()[i];
        ExpectSameSearch(p.board, p.name + " depth 4", true);
    }
}

TEST_F(SearchEquivalence, WholeGames) {
    const struct {
        int depth;
        int moves;
        unsigned opening;
    } games[] = {{1, 60, 11}, {2, 60, 12}, {2, 60, 13}, {3, 40, 14}, {3, 40, 15}, {4, 16, 16}};
    for (const auto& g : games) {
        MakeEngines(g.depth);
        const std::string name =
            "game " + std::to_string(g.opening) + " depth " + std::to_string(g.depth);
        ExpectSameGame(BenchBoard(4, g.opening), g.moves, name);
    }
}

TEST_F(SearchEquivalence, AnEvaluatorOfItsOwnIsAsked) {
    MakeEngines<HalvedEvaluator>(2);
    for (std::size_t i = 0; i < BenchMidgamePositions().size(); i += 5) {
        const BenchPosition& p = BenchMidgamePositions()[i];
        ExpectSameSearch(p.board, p.name, false);
    }
    const auto* fastEvaluator = static_cast<HalvedEvaluator*>(m_fast->m_pEvaluator);
    const auto* plainEvaluator = static_cast<HalvedEvaluator*>(m_plain->m_pEvaluator);
    EXPECT_GT(fastEvaluator->m_nCalls, 0);
    EXPECT_EQ(fastEvaluator->m_nCalls, plainEvaluator->m_nCalls);
}

}  // namespace
