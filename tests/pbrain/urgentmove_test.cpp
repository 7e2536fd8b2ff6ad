// Fives to take and to block before any search, and the proof that where depth 2 plays, the
// brain without a clock plays exactly what the game's engine plays.
#include "urgentmove.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "brainplayer.h"
#include "eveluation.h"
#include "movegenerator.h"
#include "negascout_tt_hh.h"
#include "positions.h"
#include "random.h"

namespace {

// 15 rows of 15: 'X' the brain's stone, 'O' the opponent's, '.' empty.
CBrainBoard Rows(const std::array<const char*, BOARD_SIZE>& rows) {
    CBrainBoard board;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            if (rows[y][x] == 'X') board.Set(x, y, OWN_STONE);
            if (rows[y][x] == 'O') board.Set(x, y, OPPONENT_STONE);
        }
    }
    return board;
}

struct UrgentCase {
    const char* name;
    std::array<const char*, BOARD_SIZE> rows;
    std::optional<std::pair<int, int>> expected;
};

void PrintTo(const UrgentCase& c, std::ostream* os) {
    *os << c.name;
}

class UrgentMoves : public testing::TestWithParam<UrgentCase> {};

TEST_P(UrgentMoves, TakeOrBlockTheFive) {
    const auto move = UrgentMove(Rows(GetParam().rows));
    ASSERT_EQ(move.has_value(), GetParam().expected.has_value());
    if (move) {
        EXPECT_EQ(std::make_pair(move->x, move->y), *GetParam().expected);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Positions, UrgentMoves, testing::Values(
    UrgentCase{"OwnFourInTheGap", {
        "...............", "...............", "...............", "...............",
        "...XX.XX.......", "..O............", "..O............", "..O............",
        "...............", "...............", "...............", "...............",
        "...............", "...............", "..............."}, {{5, 4}}},
    // Both ends make five: the centre's end comes first in the root's order, though the other
    // comes first row by row.
    UrgentCase{"OwnOpenFourNearerTheCentre", {
        "...............", "...............", "...............", "...X...........",
        "....X..........", ".....X.........", "......X........", "...............",
        "...............", "...............", "...............", "...............",
        "...............", "..O.O.O........", "..............."}, {{7, 7}}},
    UrgentCase{"OwnFiveBeforeTheOpponents", {
        "...............", "...............", "...............", "...............",
        "..OOOO.........", "...............", "...............", "...............",
        "...............", "...............", "...............", "...............",
        "XXXX...........", "...............", "..............."}, {{4, 12}}},
    UrgentCase{"OverlineCountsAsFive", {
        "...............", "...............", "...............", "...............",
        "...............", "...............", "...X...........", "...X...........",
        "...X...........", "...............", "...X...........", "...X...........",
        "..O.O..........", "...............", "..............."}, {{3, 9}}},
    UrgentCase{"BlockTheOnlyFivePoint", {
        "...............", "...............", "...............", "..X............",
        "...O...........", "....O..........", ".....O.........", "......O........",
        "...............", "...............", "..........X....", "...............",
        "...............", "...............", "..............."}, {{7, 8}}},
    UrgentCase{"TwoFivePointsAreLeftToTheSearch", {
        "...............", "...............", "...............", "...............",
        "...............", "...............", "...............", "....OOOO.......",
        "...............", "..X............", "...X...........", "...............",
        "...............", "...............", "..............."}, std::nullopt},
    UrgentCase{"NothingUrgent", {
        "...............", "...............", "...............", "...............",
        "...............", "...............", "......XO.......", "......OX.......",
        "...............", "...............", "...............", "...............",
        "...............", "...............", "..............."}, std::nullopt},
    UrgentCase{"NothingOnceFiveStands", {
        "...............", "...............", "...............", "...............",
        "...............", "OOOOO..........", "...............", "...............",
        "...............", "...............", "XXXX...........", "...............",
        "...............", "...............", "..............."}, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });
// clang-format on

TEST(FiveStands, AnyDirectionAnyColour) {
    EXPECT_FALSE(FiveStands(CBrainBoard{}));
    CBrainBoard board;
    for (int k = 0; k < 4; ++k) board.Set(10 - k, 4 + k, OPPONENT_STONE);
    EXPECT_FALSE(FiveStands(board));
    board.Set(6, 8, OPPONENT_STONE);
    EXPECT_TRUE(FiveStands(board));
}

std::int64_t FixedSeconds() {
    return 1'700'000'000;
}

// The game's engine at depth 2 on a fresh engine, as the game asks it.
std::optional<std::pair<int, int>> EngineMove(const CBrainBoard& board) {
    CNegaScout_TT_HH engine;
    auto* generator = new CMoveGenerator;
    engine.AttachGenerator(generator);
    engine.AttachEvaluator(new CEveluation);
    engine.SetDepthLimit(DEFAULT_BRAIN_DEPTH);
    generator->ClearScores();
    auto cells = board.Cells();
    if (!engine.FindBestMove(cells.data(), OWN_STONE)) return std::nullopt;
    return std::make_pair(int{engine.m_bestMove.x}, int{engine.m_bestMove.y});
}

// Clustered games of every length, many with a five on offer to one side or both: the brain
// without a clock must answer each exactly as the engine does.
TEST(UrgentMoves, DepthTwoBrainPlaysTheEnginesMoveOnManyPositions) {
    SetRandomClock(&FixedSeconds);
    int urgent = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const int stones = 8 + static_cast<int>(seed % 80);
        const auto cells = BenchBoard(stones, 1000 + seed);
        CBrainBoard board;
        for (int i = 0; i < BOARD_CELLS; ++i) {
            if (cells[i] != NOSTONE) board.Set(i % BOARD_SIZE, i / BOARD_SIZE, cells[i]);
        }
        urgent += UrgentMove(board).has_value();
        CBrainPlayer player;
        const MoveChoice choice = player.ChooseMove(board);
        const auto expected = EngineMove(board);
        ASSERT_EQ(choice.status == ChoiceStatus::Chosen, expected.has_value()) << seed;
        if (expected) {
            EXPECT_EQ(std::make_pair(choice.move.x, choice.move.y), *expected) << "seed " << seed;
        }
    }
    SetRandomClock(nullptr);
    // The suite must really hold fives on offer, or it proves nothing about them.
    EXPECT_GT(urgent, 60) << urgent;
}

}  // namespace
