// The referee's walk: runs through the judged stone, their extent, and the direction order.
#include "game/fiverun.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Board = std::array<unsigned char, BOARD_CELLS>;

Board WithStones(
    const std::vector<CellPos>& stones, unsigned char colour, Board board = [] {
        Board empty;
        empty.fill(NOSTONE);
        return empty;
    }()) {
    for (const auto& [x, y] : stones) board[BoardIndex(x, y)] = colour;
    return board;
}

struct RunCase {
    const char* name;
    std::vector<CellPos> black;  // the judged stone is the first
    std::vector<CellPos> white;
    std::optional<FiveRun> run;
};

class FiveRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(FiveRunTest, MeasuresTheRunThroughTheJudgedStone) {
    const RunCase& c = GetParam();
    const Board board = WithStones(c.white, WHITE, WithStones(c.black, BLACK));
    const auto [x, y] = c.black.front();
    EXPECT_EQ(FindFiveRun(board.data(), x, y, BLACK), c.run) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FiveRunTest,
    ::testing::Values(
        RunCase{"gap filled in the middle",
                {{5, 3}, {3, 3}, {4, 3}, {6, 3}, {7, 3}},
                {},
                FiveRun{DIR_ROW, 3, 7}},
        RunCase{"six wins and spans six",
                {{9, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}, {8, 8}},
                {},
                FiveRun{DIR_ROW, 4, 9}},
        RunCase{
            "column", {{2, 10}, {2, 6}, {2, 7}, {2, 8}, {2, 9}}, {}, FiveRun{DIR_COLUMN, 6, 10}},
        RunCase{"row beats column",
                {{5, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 1}, {5, 2}, {5, 3}, {5, 4}},
                {},
                FiveRun{DIR_ROW, 1, 5}},
        RunCase{"column beats diagonals",
                {{5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}, {6, 6}, {7, 7}, {8, 8}, {9, 9}},
                {},
                FiveRun{DIR_COLUMN, 5, 9}},
        RunCase{"rising beats falling",
                {{7, 7}, {5, 9}, {6, 8}, {8, 6}, {9, 5}, {5, 5}, {6, 6}, {8, 8}, {9, 9}},
                {},
                FiveRun{DIR_RISING, 5, 9}},
        RunCase{"rising diagonal through the centre",
                {{7, 7}, {5, 9}, {6, 8}, {8, 6}, {9, 5}},
                {},
                FiveRun{DIR_RISING, 5, 9}},
        RunCase{"corner only along the falling diagonal",
                {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
                {},
                FiveRun{DIR_FALLING, 0, 4}},
        RunCase{"edge ends the run",
                {{14, 14}, {13, 14}, {12, 14}, {11, 14}, {10, 14}},
                {},
                FiveRun{DIR_ROW, 10, 14}},
        RunCase{
            "four blocked at one end", {{4, 2}, {1, 2}, {2, 2}, {3, 2}}, {{0, 2}}, std::nullopt},
        RunCase{"other colour breaks the line",
                {{4, 2}, {1, 2}, {2, 2}, {3, 2}, {6, 2}},
                {{5, 2}},
                std::nullopt},
        RunCase{"a five elsewhere does not count",
                {{14, 0}, {0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}},
                {},
                std::nullopt}));

TEST(FiveRun, JudgedCellCountsWhateverItHolds) {
    // The caller has just written the stone; the walk never reads that cell.
    Board board = WithStones({{0, 0}, {1, 0}, {3, 0}, {4, 0}}, WHITE);
    EXPECT_EQ(FindFiveRun(board.data(), 2, 0, WHITE), (FiveRun{DIR_ROW, 0, 4}));
}

TEST(FiveRun, RunCellsReconstructEachDirection) {
    EXPECT_EQ(RunCell(DIR_ROW, 3, 7, 9), CellPos(3, 9));
    EXPECT_EQ(RunCell(DIR_COLUMN, 3, 7, 9), CellPos(7, 3));
    EXPECT_EQ(RunCell(DIR_RISING, 5, 7, 7), CellPos(5, 9));
    EXPECT_EQ(RunCell(DIR_FALLING, 5, 7, 7), CellPos(5, 5));
}

}  // namespace
