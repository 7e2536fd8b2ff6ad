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
    friend void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }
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
        // Off the centre and judged at one end, so that mirrored ends would show.
        RunCase{"rising diagonal judged at its upper end",
                {{6, 8}, {2, 12}, {3, 11}, {4, 10}, {5, 9}},
                {},
                FiveRun{DIR_RISING, 2, 6}},
        RunCase{"rising diagonal judged at its lower end",
                {{9, 4}, {10, 3}, {11, 2}, {12, 1}, {13, 0}},
                {},
                FiveRun{DIR_RISING, 9, 13}},
        RunCase{"rising diagonal judged beside its lower end",
                {{2, 12}, {1, 13}, {3, 11}, {4, 10}, {5, 9}},
                {},
                FiveRun{DIR_RISING, 1, 5}},
        RunCase{"falling diagonal judged at its lower end",
                {{8, 2}, {9, 3}, {10, 4}, {11, 5}, {12, 6}},
                {},
                FiveRun{DIR_FALLING, 8, 12}},
        RunCase{"falling diagonal judged at its upper end",
                {{5, 9}, {1, 5}, {2, 6}, {3, 7}, {4, 8}},
                {},
                FiveRun{DIR_FALLING, 1, 5}},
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
    // Off the centre, from a last stone at one end of the run.
    EXPECT_EQ(RunCell(DIR_RISING, 2, 6, 8), CellPos(2, 12));
    EXPECT_EQ(RunCell(DIR_RISING, 6, 6, 8), CellPos(6, 8));
    EXPECT_EQ(RunCell(DIR_FALLING, 12, 8, 2), CellPos(12, 6));
    EXPECT_EQ(RunCell(DIR_FALLING, 8, 8, 2), CellPos(8, 2));
}

// The referee's run and the cells the window rebuilds from it are the stones of the five,
// whichever of them was judged.
TEST(FiveRun, RunCellsAreTheStonesOfTheFive) {
    const std::vector<std::vector<CellPos>> fives = {
        {{2, 12}, {3, 11}, {4, 10}, {5, 9}, {6, 8}},         // rising
        {{8, 2}, {9, 3}, {10, 4}, {11, 5}, {12, 6}},         // falling
        {{10, 14}, {11, 13}, {12, 12}, {13, 11}, {14, 10}},  // rising, against the corner
    };
    for (const auto& five : fives) {
        for (const auto& judged : five) {
            const Board board = WithStones(five, BLACK);
            const auto run = FindFiveRun(board.data(), judged.first, judged.second, BLACK);
            ASSERT_TRUE(run.has_value());
            std::vector<CellPos> cells;
            for (int k = run->from; k <= run->to; ++k) {
                cells.push_back(RunCell(run->direction, k, judged.first, judged.second));
            }
            EXPECT_EQ(cells, five) << "judged at " << judged.first << "," << judged.second;
        }
    }
}

}  // namespace
