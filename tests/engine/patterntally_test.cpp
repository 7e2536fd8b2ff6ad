// The tally the search keeps of a position: the same counts and scores as a whole-board
// evaluation, taken fresh from a board and kept up stone by stone.
#include "patterntally.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "boardfixture.h"
#include "eveluation.h"
#include "reference_evaluation.h"

namespace {

using Counts = std::array<std::array<int, 8>, 2>;

// Pattern counts per code from per-cell records, as the evaluation counts them.
template <typename Records>
Counts CountRecords(const Board& board, const Records& records) {
    Counts counts{};
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (board[i] == NOSTONE) continue;
        for (int d = 0; d < 4; ++d) {
            const int t = records[i][d];
            if (t >= PATTERN_BLOCKED_TWO && t <= PATTERN_FIVE) ++counts[board[i]][t];
        }
    }
    return counts;
}

Counts TallyCounts(CPatternTally& tally) {
    Counts counts{};
    for (int k = 0; k < 2; ++k) {
        for (int t = 0; t < 8; ++t) counts[k][t] = tally.Count(k, t);
    }
    return counts;
}

TEST(PatternTally, TakesAWholeBoardAsTheLiteralReferenceDoes) {
    CPatternTally tally;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        const Board board = RandomBoard(seed, 2 + static_cast<int>(seed % 60));
        tally.Reset(board.data());
        for (int side = 0; side < 2; ++side) {
            const ReferenceResult expected = ReferenceEvaluate(board.data(), side);
            ASSERT_EQ(tally.Evaluate(side), expected.score) << "seed " << seed << " side " << side;
            if (side == 0) {
                ASSERT_EQ(TallyCounts(tally), CountRecords(board, expected.records))
                    << "seed " << seed;
            }
        }
    }
}

// Stones come and go at random cells: placed, taken back at once as a search does, or taken
// from anywhere; scores are asked for only now and then, so that stones the tally has only noted
// are taken back too. Whenever asked, the tally must agree with an evaluation of the board.
TEST(PatternTally, FollowsStonesPlacedAndTaken) {
    CPatternTally tally;
    CEveluation evaluator;
    std::uint32_t state = 2024;
    auto next = [&state](std::uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    for (unsigned walk = 1; walk <= 6; ++walk) {
        Board board = RandomBoard(walk, 5 * static_cast<int>(walk));
        tally.Reset(board.data());
        std::vector<int> placed;  // in order, as a search would take them back
        for (int step = 0; step < 3000; ++step) {
            const std::uint32_t action = next(100);
            const int cell = static_cast<int>(next(BOARD_CELLS));
            if (action < 45) {
                if (board[cell] != NOSTONE) continue;
                const int code = static_cast<int>(next(2));
                board[cell] = static_cast<unsigned char>(code);
                tally.Place(cell, code);
                placed.push_back(cell);
            } else if (action < 85) {
                if (placed.empty()) continue;
                board[placed.back()] = NOSTONE;
                tally.Remove(placed.back());
                placed.pop_back();
            } else {
                if (board[cell] == NOSTONE) continue;
                board[cell] = NOSTONE;
                tally.Remove(cell);
                std::erase(placed, cell);
            }
            if (next(4) != 0) continue;
            const std::string where =
                "walk " + std::to_string(walk) + " step " + std::to_string(step);
            for (int side = 0; side < 2; ++side) {
                ASSERT_EQ(tally.Evaluate(side), evaluator.Evaluate(board.data(), side))
                    << where << " side " << side;
            }
            ASSERT_EQ(TallyCounts(tally), CountRecords(board, evaluator.m_patternRecord)) << where;
        }
    }
}

TEST(PatternTally, LinesTooShortForAFiveCountNothing) {
    // Stones on the corner's diagonals of one to four cells, in both directions.
    const Board board = MakeBoard({{0, 0}, {1, 0}, {0, 1}, {3, 0}, {2, 1}, {1, 2}, {0, 3}},
                                  {{14, 14}, {13, 14}, {14, 13}, {11, 14}, {12, 13}, {14, 11}});
    const ReferenceResult expected = ReferenceEvaluate(board.data(), 0);
    CPatternTally tally;
    tally.Reset(board.data());
    EXPECT_EQ(tally.Evaluate(0), expected.score);
    EXPECT_EQ(TallyCounts(tally), CountRecords(board, expected.records));
    EXPECT_EQ(CountLinePatterns(0b1111, 0, 4, false), 0u);  // four in a line of four cells
    // The same four in a line of five with one empty cell: a blocked four.
    EXPECT_EQ(LineCount(CountLinePatterns(0b1111, 0, 5, false), 0, PATTERN_BLOCKED_FOUR), 1);
    EXPECT_EQ(LineCount(CountLinePatterns(0, 0b11110, 5, true), 1, PATTERN_BLOCKED_FOUR), 1);
}

}  // namespace
