// Whatever a manager sends, the brain answers ERROR or UNKNOWN, stays alive and stays in step:
// each case is followed by a probe whose reply must come next.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "brainprocess.h"

namespace {

struct MalformedCase {
    const char* name;
    std::string setup;  // sent as it is, before the case's line
    int setupReplies;   // how many replies the setup brings
    std::string line;
    const char* replyStart;  // "ERROR " or "UNKNOWN"
    std::string probe = "ABOUT";
    const char* probeStart = "name=\"Quillfen\"";
};

MalformedCase Fresh(const char* name, std::string line, const char* replyStart) {
    return {name, "", 0, std::move(line), replyStart};
}

MalformedCase Started(const char* name, std::string line, const char* replyStart) {
    return {name, "START 15\n", 1, std::move(line), replyStart};
}

MalformedCase InBoard(const char* name, std::string line) {
    // Inside a BOARD block only DONE brings a reply: the brain's move for the stones so far.
    return {name, "START 15\nBOARD\n7,7,1\n", 1, std::move(line), "ERROR ", "DONE", ""};
}

// Test names and failure messages show the case by name, not as raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class PbrainMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(PbrainMalformed, AnswersAndCarriesOn) {
    const auto& c = GetParam();
    CBrainProcess brain;
    brain.Send(c.setup);
    for (int i = 0; i < c.setupReplies; ++i) ASSERT_TRUE(brain.ReadLine());
    const auto reply = brain.Ask(c.line);
    ASSERT_TRUE(reply) << "no reply, the brain ended";
    EXPECT_EQ(reply->rfind(c.replyStart, 0), 0u) << *reply;
    const auto probe = brain.Ask(c.probe);
    ASSERT_TRUE(probe) << "no reply to the probe, the brain ended";
    EXPECT_EQ(probe->rfind(c.probeStart, 0), 0u) << *probe;
    brain.SendLine("END");
    EXPECT_EQ(brain.WaitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PbrainMalformed,
    testing::Values(
        Fresh("TurnBeforeStart", "TURN 7,7", "ERROR "),
        Fresh("BeginBeforeStart", "BEGIN", "ERROR "), Fresh("BoardBeforeStart", "BOARD", "ERROR "),
        Fresh("RestartBeforeStart", "RESTART", "ERROR "),
        Fresh("TakebackBeforeStart", "TAKEBACK 1,1", "ERROR "),
        Fresh("StartWithoutSize", "START", "ERROR "), Fresh("StartOtherSize", "START 20", "ERROR "),
        Fresh("StartNegativeSize", "START -15", "ERROR "),
        Fresh("StartHugeSize", "START 123456789012345678901234567890", "ERROR "),
        Fresh("StartWords", "START fifteen", "ERROR "),
        Started("TurnWithoutPoint", "TURN", "ERROR "), Started("TurnOneNumber", "TURN 7", "ERROR "),
        Started("TurnMissingY", "TURN 7,", "ERROR "), Started("TurnLetters", "TURN a,b", "ERROR "),
        Started("TurnThreeNumbers", "TURN 7,7,7", "ERROR "),
        Started("TurnSemicolon", "TURN 7;7", "ERROR "),
        Started("TurnNegative", "TURN -1,5", "ERROR "),
        Started("TurnOffRight", "TURN 15,0", "ERROR "),
        Started("TurnOffBottom", "TURN 0,15", "ERROR "),
        Started("TurnHugeNumber", "TURN 99999999999999999999,1", "ERROR "),
        MalformedCase{"TurnOnOwnStone", "START 15\nBEGIN\n", 2, "TURN 7,7", "ERROR "},
        MalformedCase{"TurnOnOpponentStone", "START 15\nTURN 2,2\n", 2, "TURN 2,2", "ERROR "},
        Started("TakebackEmptyPoint", "TAKEBACK 3,3", "ERROR "),
        Started("TakebackOffBoard", "TAKEBACK 20,20", "ERROR "),
        Started("TakebackNoPoint", "TAKEBACK", "ERROR "),
        Started("BeginWithArgument", "BEGIN now", "ERROR "),
        Started("RestartWithArgument", "RESTART 15", "ERROR "),
        Started("UnknownWord", "FOO", "UNKNOWN FOO"),
        Started("LowerCaseCommand", "turn 7,7", "UNKNOWN turn"),
        Started("DoneOutsideBoard", "DONE", "UNKNOWN DONE"),
        Started("BareStoneLine", "7,7,1", "UNKNOWN 7,7,1"),
        Started("BinaryJunk", std::string("\x01\xfe\0\x7f\xff junk", 10), "UNKNOWN ?????"),
        Started("LongLine", std::string(1 << 20, 'T'), "ERROR line too long"),
        Started("LongJunkWord", std::string(3000, '\x80'), "UNKNOWN ???"),
        InBoard("BoardStoneOnTaken", "7,7,2"), InBoard("BoardStoneOffBoard", "15,3,1"),
        InBoard("BoardFieldZero", "3,3,0"), InBoard("BoardFieldFour", "3,3,4"),
        InBoard("BoardMissingField", "3,3"), InBoard("BoardCommandInside", "TURN 3,3"),
        InBoard("BoardJunkInside", std::string("\0\0\0", 3))),
    [](const auto& param) { return std::string(param.param.name); });

// INFO and blank lines take no reply at all, whatever they hold: the next reply must be the
// probe's.
TEST(PbrainSilentLines, InfoAndBlankLinesGetNoReply) {
    CBrainProcess brain;
    brain.Send(
        "INFO\nINFO max_depth\nINFO max_depth abc\nINFO max_depth -3\n"
        "INFO max_depth 99999999999999999999\nINFO timeout_match 0\nINFO rule 0\n"
        "INFO folder C:\\tmp\\\n\n\r\n   \t \n");
    EXPECT_EQ(brain.Ask("START 15"), "OK");
    brain.SendLine("INFO max_depth 1");
    EXPECT_EQ(brain.Ask("BEGIN"), "7,7");
    brain.SendLine("END");
    EXPECT_EQ(brain.WaitExit(), 0);
}

}  // namespace
