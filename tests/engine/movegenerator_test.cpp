// Which moves are tried and in which order: generation, the stable merge sort, history rewards.
#include "movegenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "boardfixture.h"
#include "historyheuristic.h"
#include "reference_search.h"
#include "sortmoves.h"

namespace {

std::vector<std::pair<int, int>> Generated(const Board& board, int ply = 2) {
    CMoveGenerator generator;
    const int count = generator.GenerateMoves(board.data(), ply);
    EXPECT_EQ(count, generator.m_nGenerated);
    std::vector<std::pair<int, int>> moves;
    for (int i = 0; i < count; ++i) {
        const SCOREDMOVE& m = generator.m_moveLists[ply][i];
        EXPECT_EQ(m.score, g_posValue[m.x][m.y]);
        moves.emplace_back(m.x, m.y);
    }
    return moves;
}

TEST(GenerateMoves, OrderAndCounts) {
    using Moves = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Generated(MakeBoard({})), Moves{});
    EXPECT_EQ(Generated(MakeBoard({{7, 7}})),
              (Moves{{6, 6}, {7, 6}, {8, 6}, {6, 7}, {8, 7}, {6, 8}, {7, 8}, {8, 8}}));
    EXPECT_EQ(Generated(MakeBoard({}, {{0, 0}})), (Moves{{1, 1}, {1, 0}, {0, 1}}));
    EXPECT_EQ(Generated(MakeBoard({{0, 0}}, {{14, 14}})).size(), 223u);

    Board full;
    for (int i = 0; i < BOARD_CELLS; ++i) full[i] = static_cast<unsigned char>(i % 2);
    EXPECT_EQ(Generated(full).size(), 0u);
}

TEST(GenerateMoves, HighestValueFirstThenScanOrder) {
    const Board board = MakeBoard({{3, 4}, {9, 2}}, {{5, 10}});
    const auto moves = Generated(board);
    // Rectangle x 2..10, y 1..11, minus the three stones.
    EXPECT_EQ(moves.size(), 9u * 11u - 3u);
    for (std::size_t i = 1; i < moves.size(); ++i) {
        const auto [px, py] = moves[i - 1];
        const auto [x, y] = moves[i];
        const int pv = g_posValue[px][py], v = g_posValue[x][y];
        ASSERT_GE(pv, v);
        if (pv == v) {
            ASSERT_TRUE(py < y || (py == y && px < x)) << i;
        }
    }
}

// The generator reads rows a word at a time and sorts by counting; the plain scan does neither.
TEST(GenerateMoves, AgreesWithThePlainScanOnRandomBoards) {
    CMoveGenerator generator;
    SCOREDMOVE expected[BOARD_CELLS];
    std::vector<Board> boards;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        boards.push_back(RandomBoard(seed, 1 + static_cast<int>(seed % 40)));
    }
    // Lone stones and pairs on every cell, the rim and the last row and column included.
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        Board board = MakeBoard({});
        board[cell] = static_cast<unsigned char>(cell % 2);
        boards.push_back(board);
        board[BOARD_CELLS - 1 - cell] = 1;
        boards.push_back(board);
    }
    for (std::size_t b = 0; b < boards.size(); ++b) {
        const int count = generator.GenerateMoves(boards[b].data(), 3);
        ASSERT_EQ(count, ReferenceGenerateMoves(boards[b].data(), expected)) << "board " << b;
        for (int i = 0; i < count; ++i) {
            const SCOREDMOVE& got = generator.m_moveLists[3][i];
            ASSERT_TRUE(got.x == expected[i].x && got.y == expected[i].y &&
                        got.score == expected[i].score)
                << "board " << b << " move " << i;
        }
    }
}

TEST(GenerateMoves, FillsOnlyTheAskedList) {
    CMoveGenerator generator;
    const Board board = MakeBoard({{7, 7}});
    generator.m_moveLists[1][0] = SCOREDMOVE{3, 3, 42};
    generator.GenerateMoves(board.data(), 2);
    EXPECT_EQ(generator.m_moveLists[1][0].score, 42);
    generator.ClearScores();
    EXPECT_EQ(generator.m_moveLists[1][0].score, 0);
    EXPECT_EQ(generator.m_moveLists[1][0].x, 3);  // only scores are cleared
}

TEST(SortMoves, StableDescending) {
    SCOREDMOVE list[] = {{0, 0, 5}, {1, 0, 7}, {2, 0, 5}, {3, 0, 7}};
    SortMoves(list, 4);
    const int expectedX[] = {1, 3, 0, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list[i].x, expectedX[i]) << i;
}

TEST(SortMoves, AgreesWithStableSortForEveryLength) {
    std::uint32_t state = 12345;
    for (int count = 0; count <= BOARD_CELLS; ++count) {
        std::vector<SCOREDMOVE> list(static_cast<std::size_t>(std::max(count, 1)));
        for (int i = 0; i < count; ++i) {
            state = state * 1664525u + 1013904223u;
            list[static_cast<std::size_t>(i)] =
                SCOREDMOVE{static_cast<std::uint8_t>(i % 15), static_cast<std::uint8_t>(i / 15),
                           static_cast<std::int32_t>((state >> 10) % 9) - 4};
        }
        std::vector<SCOREDMOVE> expected(list.begin(), list.begin() + count);
        std::stable_sort(
            expected.begin(), expected.end(),
            [](const SCOREDMOVE& a, const SCOREDMOVE& b) { return a.score > b.score; });
        SortMoves(list.data(), count);
        for (int i = 0; i < count; ++i) {
            const auto& got = list[static_cast<std::size_t>(i)];
            const auto& want = expected[static_cast<std::size_t>(i)];
            ASSERT_TRUE(got.x == want.x && got.y == want.y && got.score == want.score)
                << "count " << count << " at " << i;
        }
    }
}

// The search orders its moves with OrderByHistory; the plain way scores each move and sorts.
TEST(HistoryHeuristic, OrderByHistoryAgreesWithScoringAndSorting) {
    CHistoryHeuristic history;
    CMoveGenerator generator;
    std::uint32_t state = 99;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        // From no history at all to history on nearly every cell, with many equal scores.
        const std::uint32_t scoredPercent = seed % 101;
        for (auto& h : history.m_history) {
            state = state * 1664525u + 1013904223u;
            const std::uint32_t r = state >> 8;
            h = (r % 100 < scoredPercent) ? static_cast<std::int32_t>(4 << (r / 100 % 4)) : 0;
        }
        const Board board = RandomBoard(seed, 1 + static_cast<int>(seed % 50));
        const int count = generator.GenerateMoves(board.data(), 1);
        SCOREDMOVE* fast = generator.m_moveLists[1];
        SCOREDMOVE plain[BOARD_CELLS];
        std::copy(fast, fast + count, plain);
        for (int i = 0; i < count; ++i) plain[i].score = history.HistoryScore(plain[i]);
        SortMoves(plain, count);
        history.OrderByHistory(fast, count);
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(fast[i].x == plain[i].x && fast[i].y == plain[i].y &&
                        fast[i].score == plain[i].score)
                << "seed " << seed << " move " << i;
        }
    }
}

TEST(HistoryHeuristic, RewardsGrowWithDepthAndAddUp) {
    CHistoryHeuristic history;
    const SCOREDMOVE a{3, 9, 0}, b{9, 3, 0};
    history.RewardMove(a, 1);
    EXPECT_EQ(history.HistoryScore(a), 4);
    history.RewardMove(b, 2);
    history.RewardMove(b, 2);
    EXPECT_EQ(history.HistoryScore(b), 16);
    EXPECT_EQ(history.m_history[3 * 15 + 9], 4);  // x-major, unlike the search board
    history.ClearHistory();
    EXPECT_EQ(history.HistoryScore(b), 0);
}

}  // namespace
