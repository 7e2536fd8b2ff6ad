// Position scores: the worked values, the ladder's order, and agreement with the literal
// reference on many boards.
#include "eveluation.h"

#include <gtest/gtest.h>

#include <vector>

#include "boardfixture.h"
#include "reference_evaluation.h"

namespace {

struct ScoreCase {
    const char* name;
    Board board;
    int side0;  // expected score for side 0
    int side1;  // expected score for side 1
};

std::vector<ScoreCase> ScoreCases() {
    return {
        {"EmptyBoard", MakeBoard({}), 0, 0},
        {"LoneCentreStone", MakeBoard({{7, 7}}), 7, -7},
        {"OpenThree", MakeBoard({{6, 7}, {7, 7}, {8, 7}}), 9950, -119},
        {"BlockedFour", MakeBoard({{6, 7}, {7, 7}, {8, 7}, {9, 7}}, {{5, 7}}), 9980, -19},
        {"TwoBlockedFoursCountAsLive",
         MakeBoard({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 10}, {2, 10}, {3, 10}, {4, 10}},
                   {{0, 1}, {0, 10}}),
         9990, -9970},
        {"OpenTwo", MakeBoard({{6, 7}, {7, 7}}), 17, -17},
        {"OpenTwoOfCode1", MakeBoard({}, {{6, 7}, {7, 7}}), -17, 17},
        {"BlockedTwo", MakeBoard({{6, 7}, {7, 7}}, {{5, 7}}), 9, -9},
        {"FiveBeatsLiveFour",
         MakeBoard({{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, {{2, 9}, {3, 9}, {4, 9}, {5, 9}}),
         9999, -9999},
        {"BothFivesCode0Decides",
         MakeBoard({{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}},
                   {{2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}}),
         9999, -9999},
        // Opponent's blocked four and live three outrank the side's own live three.
        {"FoeFourAndThree",
         MakeBoard({{7, 12}, {8, 12}, {9, 12}, {0, 1}},
                   {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 6}, {7, 6}, {8, 6}}),
         -9960, 9980},
        // Two open threes of the opponent against none of the side's: −9940; with one blocked
        // three of the side's the sums apply instead.
        {"FoeDoubleThree", MakeBoard({{0, 14}}, {{2, 2}, {3, 2}, {4, 2}, {9, 9}, {9, 10}, {9, 11}}),
         -9940, 9950},
        {"FoeDoubleThreeAgainstBlockedThree",
         MakeBoard({{12, 0}, {13, 0}, {14, 0}}, {{2, 2}, {3, 2}, {4, 2}, {9, 9}, {9, 10}, {9, 11}}),
         -508, 9950},
    };
}

TEST(Evaluate, WorkedValues) {
    CEveluation evaluator;
    for (const auto& c : ScoreCases()) {
        EXPECT_EQ(evaluator.Evaluate(c.board.data(), 0), c.side0) << c.name << " side 0";
        EXPECT_EQ(evaluator.Evaluate(c.board.data(), 1), c.side1) << c.name << " side 1";
    }
}

TEST(Evaluate, FreshAndUsedEvaluatorsAgree) {
    CEveluation used;
    for (unsigned seed = 1; seed <= 20; ++seed) used.Evaluate(RandomBoard(seed, 40).data(), 0);
    const Board board = RandomBoard(99, 25);
    CEveluation fresh;
    EXPECT_EQ(used.Evaluate(board.data(), 1), fresh.Evaluate(board.data(), 1));
}

TEST(Evaluate, ExchangingCodesAndSidesKeepsTheScore) {
    CEveluation evaluator;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        Board board = RandomBoard(seed, 5 + seed % 40);
        Board swapped = board;
        for (auto& cell : swapped) {
            if (cell != NOSTONE) cell ^= 1;
        }
        const int s = evaluator.Evaluate(board.data(), 0);
        if (s == 9999 || s == -9999) continue;  // with two fives code 0 decides
        EXPECT_EQ(s, evaluator.Evaluate(swapped.data(), 1)) << "seed " << seed;
    }
}

// The engine's analysis reads lines by stride; the reference walks coordinates one by one.
TEST(Evaluate, MatchesLiteralReferenceOnRandomBoards) {
    CEveluation evaluator;
    int checked = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        const Board board = RandomBoard(seed, 3 + seed % 60);
        for (int side = 0; side < 2; ++side) {
            const ReferenceResult expected = ReferenceEvaluate(board.data(), side);
            ASSERT_EQ(evaluator.Evaluate(board.data(), side), expected.score)
                << "seed " << seed << " side " << side;
            for (int i = 0; i < BOARD_CELLS; ++i) {
                if (board[i] == NOSTONE) continue;
                for (int d = 0; d < 4; ++d) {
                    ASSERT_EQ(evaluator.m_patternRecord[i][d], expected.records[i][d])
                        << "seed " << seed << " cell " << i << " direction " << d;
                }
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 6000);
}

}  // namespace
