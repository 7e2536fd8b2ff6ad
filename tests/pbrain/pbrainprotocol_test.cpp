// The protocol's bookkeeping, with a stand-in player so that every outcome of a move request can
// be produced on demand and the position it was asked about can be inspected.
#include "pbrainprotocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CScriptedChooser : public CMoveChooser {
public:
    MoveChoice ChooseMove(const CBrainBoard& board) override {
        asked.push_back(board);
        return next;
    }
    void SetLimits(const SearchLimits& l) override { limits = l; }

    MoveChoice next{ChoiceStatus::Chosen, {0, 0}};
    std::vector<CBrainBoard> asked;
    SearchLimits limits;
};

class PbrainProtocolTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(protocol.HandleLine("START 15"), "OK"); }

    std::string Reply(std::string_view line) {
        return protocol.HandleLine(line).value_or("<none>");
    }

    CScriptedChooser chooser;
    CPbrainProtocol protocol{chooser};
};

TEST_F(PbrainProtocolTest, TurnRecordsBothStonesAndAsksWithTheOpponentStonePlaced) {
    chooser.next = {ChoiceStatus::Chosen, {3, 4}};
    EXPECT_EQ(Reply("TURN 9,2"), "3,4");
    ASSERT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(chooser.asked[0].At(9, 2), OPPONENT_STONE);
    EXPECT_EQ(chooser.asked[0].Count(NOSTONE), BOARD_CELLS - 1);
    EXPECT_EQ(protocol.Board().At(3, 4), OWN_STONE);
    EXPECT_EQ(protocol.Board().At(9, 2), OPPONENT_STONE);
}

TEST_F(PbrainProtocolTest, RejectedTurnChangesNothingAndAsksNothing) {
    chooser.next = {ChoiceStatus::Chosen, {3, 4}};
    ASSERT_EQ(Reply("TURN 9,2"), "3,4");
    const auto before = protocol.Board().Cells();
    for (const char* line : {"TURN 9,2", "TURN 3,4", "TURN 15,2", "TURN 9;2", "TURN"}) {
        EXPECT_EQ(Reply(line).rfind("ERROR ", 0), 0u) << line;
    }
    EXPECT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(protocol.Board().Cells(), before);
}

TEST_F(PbrainProtocolTest, NoMoveLeavesTheBoardAsTheOpponentLeftIt) {
    for (auto status : {ChoiceStatus::BoardFull, ChoiceStatus::NoMove}) {
        chooser.next = {status, {-1, -1}};
        ASSERT_EQ(Reply("RESTART"), "OK");
        EXPECT_EQ(Reply("TURN 5,5").rfind("ERROR no move left", 0), 0u);
        EXPECT_EQ(protocol.Board().Count(NOSTONE), BOARD_CELLS - 1);
    }
}

TEST_F(PbrainProtocolTest, BoardBlockReplacesThePositionAndAnswersOnlyAtDone) {
    chooser.next = {ChoiceStatus::Chosen, {1, 0}};
    ASSERT_EQ(Reply("TURN 0,0"), "1,0");
    chooser.asked.clear();
    chooser.next = {ChoiceStatus::Chosen, {8, 8}};
    EXPECT_FALSE(protocol.HandleLine("BOARD"));
    EXPECT_FALSE(protocol.HandleLine("7,7,1"));
    EXPECT_FALSE(protocol.HandleLine("6,7,2\r"));
    EXPECT_FALSE(protocol.HandleLine("1,1,3"));  // a continuous-game marker, not a stone
    EXPECT_TRUE(protocol.InBoardBlock());
    EXPECT_EQ(Reply("DONE"), "8,8");
    EXPECT_FALSE(protocol.InBoardBlock());
    ASSERT_EQ(chooser.asked.size(), 1u);
    const CBrainBoard& asked = chooser.asked[0];
    EXPECT_EQ(asked.At(7, 7), OWN_STONE);
    EXPECT_EQ(asked.At(6, 7), OPPONENT_STONE);
    EXPECT_EQ(asked.At(1, 1), NOSTONE);
    EXPECT_EQ(asked.At(0, 0), NOSTONE);  // the earlier game is gone
    EXPECT_EQ(asked.At(1, 0), NOSTONE);
    EXPECT_EQ(asked.Count(NOSTONE), BOARD_CELLS - 2);
}

TEST_F(PbrainProtocolTest, BadBoardLineIsReportedAndTheBlockGoesOn) {
    protocol.HandleLine("BOARD");
    protocol.HandleLine("7,7,1");
    for (const char* line : {"7,7,2", "15,0,1", "1,1,0", "1,1,4", "1,1", "TURN 1,1", "ABOUT"}) {
        EXPECT_EQ(Reply(line).rfind("ERROR ", 0), 0u) << line;
        EXPECT_TRUE(protocol.InBoardBlock()) << line;
    }
    EXPECT_EQ(Reply("DONE"), "0,0");
    EXPECT_EQ(chooser.asked.at(0).Count(NOSTONE), BOARD_CELLS - 1);
}

TEST_F(PbrainProtocolTest, TakebackEmptiesOnlyOccupiedPoints) {
    chooser.next = {ChoiceStatus::Chosen, {3, 4}};
    Reply("TURN 9,2");
    EXPECT_EQ(Reply("TAKEBACK 3,4"), "OK");
    EXPECT_EQ(Reply("TAKEBACK 9,2"), "OK");
    EXPECT_EQ(protocol.Board().Count(NOSTONE), BOARD_CELLS);
    EXPECT_EQ(Reply("TAKEBACK 9,2").rfind("ERROR ", 0), 0u);
}

TEST_F(PbrainProtocolTest, FailedStartEndsTheGameUntilAGoodStart) {
    chooser.next = {ChoiceStatus::Chosen, {3, 4}};
    Reply("TURN 9,2");
    EXPECT_EQ(Reply("START 19").rfind("ERROR ", 0), 0u);
    EXPECT_FALSE(protocol.Started());
    EXPECT_EQ(protocol.Board().Count(NOSTONE), BOARD_CELLS);
    EXPECT_EQ(Reply("TURN 1,1").rfind("ERROR ", 0), 0u);
    EXPECT_EQ(Reply("START 15"), "OK");
    EXPECT_EQ(Reply("TURN 1,1"), "3,4");
}

TEST_F(PbrainProtocolTest, MaxDepthIsBroughtIntoRangeAndUnreadableValuesDropped) {
    EXPECT_EQ(chooser.limits.depth, DEFAULT_BRAIN_DEPTH);
    const struct {
        const char* value;
        int depth;
    } cases[] = {{"5", 5}, {"0", 1},           {"12", 9}, {"-3", 9}, {"abc", 9},
                 {"", 9},  {"99999999999", 9}, {"1", 1},  {"9", 9}};
    for (const auto& c : cases) {
        EXPECT_FALSE(protocol.HandleLine(std::string("INFO max_depth ") + c.value));
        EXPECT_EQ(protocol.Depth(), c.depth) << c.value;
        EXPECT_EQ(chooser.limits.depth, c.depth) << c.value;
    }
    EXPECT_FALSE(protocol.HandleLine("INFO timeout_turn 1000"));
    EXPECT_EQ(protocol.Depth(), 9);
}

TEST_F(PbrainProtocolTest, ClockValuesReachTheChooser) {
    EXPECT_FALSE(chooser.limits.clock.Running());
    EXPECT_FALSE(chooser.limits.depthGiven);
    for (const char* line :
         {"INFO timeout_turn 5000", "INFO timeout_match 180000", "INFO time_left 99999999999",
          "INFO timeout_turn -5", "INFO time_left soon", "INFO max_memory 83886080"}) {
        EXPECT_FALSE(protocol.HandleLine(line)) << line;
    }
    const TimeControl& clock = chooser.limits.clock;
    EXPECT_EQ(clock.turnMs, 5000);
    EXPECT_EQ(clock.matchMs, 180000);
    EXPECT_EQ(clock.leftMs, 2147483647);  // beyond int: as good as no limit
    EXPECT_TRUE(clock.Running());
    EXPECT_FALSE(chooser.limits.depthGiven);
    protocol.HandleLine("INFO max_depth 6");
    EXPECT_TRUE(chooser.limits.depthGiven);
    EXPECT_EQ(chooser.limits.depth, 6);
}

TEST_F(PbrainProtocolTest, MaxMemoryReachesTheChooserAndUnreadableValuesAreDropped) {
    EXPECT_EQ(chooser.limits.maxMemoryBytes, 0);
    const struct {
        const char* value;
        int bytes;
    } cases[] = {{"83886080", 83886080},
                 {"lots", 83886080},
                 {"-1", 83886080},
                 {"0", 0},
                 {"99999999999", 2147483647},  // beyond int: as good as no limit
                 {"1048576", 1048576}};
    for (const auto& c : cases) {
        EXPECT_FALSE(protocol.HandleLine(std::string("INFO max_memory ") + c.value)) << c.value;
        EXPECT_EQ(chooser.limits.maxMemoryBytes, c.bytes) << c.value;
    }
    // The memory limit is no clock: without one the brain still searches to its depth.
    EXPECT_FALSE(chooser.limits.clock.Running());
}

TEST_F(PbrainProtocolTest, OnlyFreeStyleIsPlayed) {
    const std::string played = " is not played: Quillfen plays free style (rule 0) only";
    const struct {
        const char* value;
        std::string error;
    } cases[] = {
        {"1", "ERROR rule 1 (exact five)" + played},
        {"2", "ERROR rule 2 (continuous game)" + played},
        {"4", "ERROR rule 4 (renju)" + played},
        {"8", "ERROR rule 8 (caro)" + played},
        {"9", "ERROR rule 9 (exact five, caro)" + played},
        {"36", "ERROR rule 36 (renju, unknown)" + played},
        {"free", "ERROR rule 'free'" + played},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Reply(std::string("INFO rule ") + c.value), c.error) << c.value;
        // Refused: no move is asked for, whatever the manager requests.
        EXPECT_EQ(Reply("BEGIN"), c.error) << c.value;
        EXPECT_EQ(Reply("TURN 5,5"), c.error) << c.value;
        protocol.HandleLine("BOARD");
        EXPECT_EQ(Reply("DONE"), c.error) << c.value;
        EXPECT_TRUE(chooser.asked.empty()) << c.value;
    }
    EXPECT_FALSE(protocol.HandleLine("INFO rule 0"));
    EXPECT_EQ(Reply("BEGIN"), "0,0");
}

TEST_F(PbrainProtocolTest, StopWithoutASearchGetsNoReply) {
    EXPECT_FALSE(protocol.HandleLine("YXSTOP"));
    EXPECT_EQ(Reply("TURN 1,1"), "0,0");
}

TEST_F(PbrainProtocolTest, EndInsideABoardBlockEnds) {
    protocol.HandleLine("BOARD");
    protocol.HandleLine("7,7,1");
    EXPECT_FALSE(protocol.HandleLine("END now"));
    EXPECT_TRUE(protocol.Ended());
    EXPECT_TRUE(chooser.asked.empty());
}

TEST_F(PbrainProtocolTest, NothingIsAnsweredAfterEnd) {
    EXPECT_FALSE(protocol.HandleLine("END"));
    EXPECT_TRUE(protocol.Ended());
    EXPECT_FALSE(protocol.HandleLine("ABOUT"));
}

}  // namespace
