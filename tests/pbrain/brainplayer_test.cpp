// The player under a clock, in process: the searches of one move must not answer for the next.
#include "brainplayer.h"

#include <gtest/gtest.h>

#include <string>

#include "positions.h"
#include "random.h"

namespace {

std::int64_t FixedSeconds() {
    return 1'700'000'000;
}

CBrainBoard FromCells(const std::array<unsigned char, BOARD_CELLS>& cells) {
    CBrainBoard board;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (cells[i] != NOSTONE) board.Set(i % BOARD_SIZE, i / BOARD_SIZE, cells[i]);
    }
    return board;
}

TEST(BrainPlayerMemory, TheContendersTableGetsWhatTheRestOfTheBrainLeaves) {
    constexpr int MB = 1 << 20;
    const struct {
        int maxMemory;
        std::size_t table;
    } cases[] = {
        {0, 0},                  // no limit: the table's default size
        {-5, 0},                 // nonsense is no limit either
        {1, 1},                  // far too little: the least the table can be
        {32 * MB, 1},            // exactly what the rest takes
        {33 * MB, 1 * MB},
        {350 * MB, 318u * MB},
        {2147483647, 2147483647u - 32u * MB},
    };
    for (const auto& c : cases) EXPECT_EQ(ContenderTableMemory(c.maxMemory), c.table) << c.maxMemory;
}

// Under a clock of its own the brain answers a lone stone next to it, toward the centre; with
// a depth from the manager, or no clock, it keeps the game's random reply in the centre 7 × 7.
TEST(BrainPlayerOpening, ALoneStoneIsAnsweredDiagonallyTowardTheCentreUnderAClock) {
    const struct {
        int x, y;
        BrainMove reply;
    } cases[] = {
        {7, 7, {8, 8}},    // at the centre every diagonal ties: the first, down-right
        {6, 8, {7, 7}},    // next to the centre: the centre itself
        {0, 0, {1, 1}},    // a corner has one diagonal on the board
        {14, 14, {13, 13}},
        {14, 3, {13, 4}},  // an edge has two
        {7, 0, {8, 1}},    // two that tie: the first
        {4, 10, {5, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        CBrainBoard board;
        board.Set(c.x, c.y, OPPONENT_STONE);
        const BrainMove direct = DiagonalReply(board);
        EXPECT_EQ(direct.x, c.reply.x);
        EXPECT_EQ(direct.y, c.reply.y);

        for (const bool depthGiven : {false, true}) {
            SearchLimits limits;
            limits.depthGiven = depthGiven;
            limits.clock.turnMs = 1000;
            CBrainPlayer player([](const std::string&) {});
            player.SetLimits(limits);
            player.SetRequest(1, std::chrono::steady_clock::now());
            const MoveChoice choice = player.ChooseMove(board);
            ASSERT_EQ(choice.status, ChoiceStatus::Chosen);
            if (!depthGiven) {
                EXPECT_EQ(choice.move.x, c.reply.x);
                EXPECT_EQ(choice.move.y, c.reply.y);
            } else {
                EXPECT_TRUE(choice.move.x >= 4 && choice.move.x <= 10 && choice.move.y >= 4 &&
                            choice.move.y <= 10);
                EXPECT_EQ(board.At(choice.move.x, choice.move.y), NOSTONE);
            }
        }
    }
}

// Depth 4 is stopped as soon as depth 3 has reported, so depth 3 is the last to store: its
// exact entry for the position after the expected reply must not answer the next move's root
// (which would leave the search without a move). Every reply near the stones is tried.
TEST(BrainPlayerClock, AStoppedDepthLeavesNoAnswerForTheNextMove) {
    SetRandomClock(&FixedSeconds);
    // The game's own search under a clock: a depth set by the manager keeps it (without one, the
    // contender plays, and its proofs settle this board before any depth 3).
    SearchLimits limits;
    limits.depth = MAX_BRAIN_DEPTH;
    limits.depthGiven = true;
    limits.clock.turnMs = 3'600'000;
    const CBrainBoard start = FromCells(BenchBoard(8, 77));
    int replies = 0;
    for (int y = 4; y <= 10; ++y) {
        for (int x = 4; x <= 10; ++x) {
            CBrainPlayer* self = nullptr;
            CBrainPlayer player([&](const std::string& line) {
                if (line.rfind("MESSAGE depth 3 ", 0) == 0) self->RequestStop(2);
            });
            self = &player;
            player.SetLimits(limits);
            player.SetRequest(1, std::chrono::steady_clock::now());
            CBrainBoard board = start;
            const MoveChoice first = player.ChooseMove(board);
            ASSERT_EQ(first.status, ChoiceStatus::Chosen);
            ASSERT_TRUE(player.LastSearchCutShort());
            board.Set(first.move.x, first.move.y, OWN_STONE);
            if (board.At(x, y) != NOSTONE) continue;
            board.Set(x, y, OPPONENT_STONE);
            player.SetRequest(3, std::chrono::steady_clock::now());
            const MoveChoice second = player.ChooseMove(board);
            ASSERT_EQ(second.status, ChoiceStatus::Chosen) << "reply " << x << "," << y;
            EXPECT_EQ(board.At(second.move.x, second.move.y), NOSTONE) << x << "," << y;
            ++replies;
        }
    }
    SetRandomClock(nullptr);
    EXPECT_GT(replies, 35);
}

}  // namespace
