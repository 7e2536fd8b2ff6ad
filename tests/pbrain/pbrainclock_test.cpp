// The real pbrain-quillfen under a clock: thinking aloud, stopping on YXSTOP and END while it
// searches, taking fives at every depth, and refusing rules it does not play. Nothing here
// measures time: a stop that did not work shows as a search of hours, caught by the hang guard.
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <vector>

#include "brainprocess.h"
#include "positions.h"

namespace {

void SendBoard(CBrainProcess& brain, const std::array<unsigned char, BOARD_CELLS>& cells) {
    std::string block = "BOARD\n";
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (cells[i] == NOSTONE) continue;
        block += std::to_string(i % BOARD_SIZE) + "," + std::to_string(i / BOARD_SIZE) + "," +
                 (cells[i] == 0 ? "1" : "2") + "\n";
    }
    brain.Send(block + "DONE\n");
}

// A middle game where nothing is urgent, so every answer needs a search.
std::array<unsigned char, BOARD_CELLS> MiddleGame() {
    return BenchBoard(40, 19);
}

bool IsMove(const std::optional<std::string>& reply) {
    return reply && std::regex_match(*reply, std::regex(R"(\d{1,2},\d{1,2})"));
}

const std::regex DEPTH_MESSAGE(
    R"(MESSAGE depth (\d) ev -?\d+ n \d+ n/s \d+ tm \d+ best (\d+,\d+))");

TEST(PbrainClock, ReportsEveryDepthAndPlaysTheDeepest) {
    CBrainProcess brain;
    ASSERT_EQ(brain.Ask("START 15"), "OK");
    brain.SendLine("INFO timeout_turn 600000");
    brain.SendLine("INFO max_depth 3");
    SendBoard(brain, MiddleGame());
    const auto move = brain.ReadLine();
    ASSERT_TRUE(IsMove(move)) << move.value_or("<none>");
    const std::vector<std::string> messages = brain.TakeMessages();
    ASSERT_EQ(messages.size(), 3u);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(messages[i], m, DEPTH_MESSAGE)) << messages[i];
        EXPECT_EQ(m[1], std::to_string(i + 1));
        if (i + 1 == messages.size()) {
            EXPECT_EQ(m[2], *move);
        }
    }
}

// Without a depth from the manager the contender plays: it reports each depth it finishes, or
// the proof it found, with its principal variation, and plays the move of its last report.
TEST(PbrainClock, TheFreeBrainReportsItsLineAndPlaysIt) {
    CBrainProcess brain;
    ASSERT_EQ(brain.Ask("START 15"), "OK");
    brain.SendLine("INFO timeout_turn 400");
    SendBoard(brain, MiddleGame());
    const auto move = brain.ReadLine();
    ASSERT_TRUE(IsMove(move)) << move.value_or("<none>");
    const std::vector<std::string> messages = brain.TakeMessages();
    ASSERT_FALSE(messages.empty());
    const std::regex line(
        R"(MESSAGE depth \d+ ev -?\d+ n \d+ n/s \d+ tm \d+ best (\d+,\d+) (\w+) pv( \d+,\d+)+)");
    for (const std::string& message : messages) {
        EXPECT_TRUE(std::regex_match(message, line)) << message;
    }
    std::smatch m;
    ASSERT_TRUE(std::regex_match(messages.back(), m, line));
    EXPECT_EQ(m[1], *move);
}

// Depth 9 without a limit would take hours: only the stop brings the move.
TEST(PbrainClock, StopDuringALongSearchBringsTheMove) {
    for (const char* clock : {"INFO timeout_turn 3600000", "INFO timeout_match 0"}) {
        CBrainProcess brain;
        ASSERT_EQ(brain.Ask("START 15"), "OK");
        brain.SendLine(clock);
        brain.SendLine("INFO max_depth 9");
        SendBoard(brain, MiddleGame());
        brain.SendLine("YXSTOP");
        EXPECT_TRUE(IsMove(brain.ReadLine())) << clock;
        // The stop was spent on that search, and nothing more is said about it.
        EXPECT_EQ(brain.Ask("START 15"), "OK") << clock;
        brain.SendLine("END");
        EXPECT_EQ(brain.WaitExit(), 0) << clock;
    }
}

TEST(PbrainClock, EndDuringALongSearchLeavesAtOnce) {
    CBrainProcess brain;
    ASSERT_EQ(brain.Ask("START 15"), "OK");
    brain.SendLine("INFO timeout_turn 3600000");
    SendBoard(brain, MiddleGame());
    brain.SendLine("END");
    EXPECT_EQ(brain.WaitExit(), 0);
    // No move for a manager that has gone; at most the thinking of the depths that ended.
    EXPECT_EQ(brain.ReadLine(), std::nullopt);
}

TEST(PbrainClock, StopBetweenSearchesIsIgnored) {
    CBrainProcess brain;
    ASSERT_EQ(brain.Ask("START 15"), "OK");
    brain.SendLine("YXSTOP");
    brain.SendLine("INFO timeout_turn 600000");
    brain.SendLine("INFO max_depth 2");
    SendBoard(brain, MiddleGame());
    EXPECT_TRUE(IsMove(brain.ReadLine()));
    EXPECT_EQ(brain.TakeMessages().size(), 2u);  // the early stop did not cut the search
}

// A middle game where the brain's diagonal four has one point left, 4,5. Before the urgent
// moves, depths 3 to 6 played 7,7 here (a win as certain, as the search saw it, but later).
TEST(PbrainClock, FiveOnOfferIsTakenAtEveryDepth) {
    const char* stones[] = {"2,0,2",  "2,2,2",  "3,2,2",  "4,2,1",  "4,3,1",  "4,4,1",  "4,6,1",
                            "4,8,2",  "4,10,1", "4,11,1", "5,5,2",  "5,6,2",  "5,8,1",  "5,9,1",
                            "6,2,2",  "6,4,1",  "6,6,1",  "6,7,2",  "6,10,2", "6,12,2", "7,4,1",
                            "7,5,2",  "7,6,2",  "7,9,2",  "8,5,2",  "8,6,1",  "8,7,1",  "8,10,1",
                            "9,7,2",  "9,8,1",  "9,9,2",  "10,8,1", "11,6,2", "12,7,2", "12,8,1",
                            "13,7,2", "1,1,1",  "2,8,1"};
    std::string block = "BOARD\n";
    for (const char* stone : stones) block += std::string(stone) + "\n";
    block += "DONE\n";
    for (const bool clock : {false, true}) {
        for (int depth = 2; depth <= 6; ++depth) {
            CBrainProcess brain;
            ASSERT_EQ(brain.Ask("START 15"), "OK");
            if (clock) brain.SendLine("INFO timeout_turn 1000");
            brain.SendLine("INFO max_depth " + std::to_string(depth));
            brain.Send(block);
            EXPECT_EQ(brain.ReadLine(), "4,5") << "depth " << depth << (clock ? ", clock" : "");
        }
    }
}

TEST(PbrainRules, OtherRulesAreRefusedByName) {
    const struct {
        const char* rule;
        const char* name;
    } cases[] = {{"1", "exact five"}, {"4", "renju"}};
    for (const auto& c : cases) {
        CBrainProcess brain;
        ASSERT_EQ(brain.Ask("START 15"), "OK");
        const std::string refusal = std::string("ERROR rule ") + c.rule + " (" + c.name +
                                    ") is not played: Quillfen plays free style (rule 0) only";
        EXPECT_EQ(brain.Ask(std::string("INFO rule ") + c.rule), refusal);
        EXPECT_EQ(brain.Ask("BEGIN"), refusal);
        brain.SendLine("INFO rule 0");
        EXPECT_EQ(brain.Ask("BEGIN"), "7,7");
    }
}

}  // namespace
