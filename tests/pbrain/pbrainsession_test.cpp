// The real pbrain-quillfen through its pipes: whole conversations, the engine's answers in
// positions where only one kind of move is right, the opening rules, a full board and the end of
// the input.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "brainprocess.h"

namespace {

using Point = std::pair<int, int>;

const std::string ABOUT_REPLY =
    R"(name="Quillfen", version="1.0", author="Quillfen developers", country="Unknown", )"
    R"(play="15x15 free style (rule 0) only")";

std::optional<Point> ParseMove(const std::optional<std::string>& reply) {
    int x = -1;
    int y = -1;
    char tail = 0;
    if (!reply || std::sscanf(reply->c_str(), "%d,%d%c", &x, &y, &tail) != 2) return std::nullopt;
    if (x < 0 || x > 14 || y < 0 || y > 14) return std::nullopt;
    return Point{x, y};
}

bool InCentreSquare(Point p) {
    return p.first >= 4 && p.first <= 10 && p.second >= 4 && p.second <= 10;
}

// Sends a BOARD block of (x, y, field) lines; the reply to DONE is left to read.
void SendBoard(CBrainProcess& brain, const std::vector<std::array<int, 3>>& stones) {
    std::string block = "BOARD\n";
    for (const auto& s : stones) {
        block +=
            std::to_string(s[0]) + "," + std::to_string(s[1]) + "," + std::to_string(s[2]) + "\n";
    }
    brain.Send(block + "DONE\n");
}

TEST(PbrainSession, ScriptedGameUsesEveryCommand) {
    CBrainProcess brain;
    EXPECT_EQ(brain.Ask("ABOUT"), ABOUT_REPLY);
    EXPECT_EQ(brain.Ask("START 15\r"), "OK");  // managers on Windows end lines with CR LF
    brain.SendLine("INFO timeout_turn 5000");
    brain.SendLine("INFO rule 0");
    brain.SendLine("INFO max_depth 2");
    EXPECT_EQ(brain.Ask("BEGIN"), "7,7");

    std::set<Point> taken{{7, 7}, {8, 8}};
    const auto second = ParseMove(brain.Ask("TURN 8,8"));
    ASSERT_TRUE(second);
    EXPECT_FALSE(taken.count(*second));
    taken.insert(*second);

    EXPECT_EQ(brain.Ask("TAKEBACK " + std::to_string(second->first) + "," +
                        std::to_string(second->second)),
              "OK");
    EXPECT_EQ(brain.Ask("TAKEBACK 8,8"), "OK");
    EXPECT_EQ(brain.Ask("TURN 7,7").value_or("").rfind("ERROR ", 0), 0u);  // still the brain's
    const auto again = ParseMove(brain.Ask("TURN 8,8"));
    ASSERT_TRUE(again);
    EXPECT_NE(*again, Point(7, 7));
    EXPECT_NE(*again, Point(8, 8));

    EXPECT_EQ(brain.Ask("RESTART"), "OK");
    EXPECT_EQ(brain.Ask("BEGIN"), "7,7");  // the board really is empty again

    // A won position: the brain's own open four must become five.
    SendBoard(brain, {{3, 2, 1}, {4, 2, 1}, {5, 2, 1}, {6, 2, 1}, {3, 9, 2}, {5, 9, 2}, {7, 9, 2}});
    const auto win = ParseMove(brain.ReadLine());
    EXPECT_TRUE(win == Point(2, 2) || win == Point(7, 2));

    EXPECT_EQ(brain.Ask("FLY 3,3"), "UNKNOWN FLY");
    EXPECT_EQ(brain.Ask("ABOUT"), ABOUT_REPLY);
    brain.SendLine("END");
    EXPECT_EQ(brain.WaitExit(), 0);
}

struct WiringCase {
    const char* name;
    std::vector<std::array<int, 3>> stones;
    std::set<Point> expected;
};

// Test names and failure messages show the case by name, not as raw bytes.
void PrintTo(const WiringCase& c, std::ostream* os) {
    *os << c.name;
}

class PbrainEngineWiring : public testing::TestWithParam<WiringCase> {};

// Positions with one right answer for the side to move, and a different one for its opponent
// or in the mirrored board: a swapped stone code or a transposed board shows at once.
TEST_P(PbrainEngineWiring, PlaysTheOnlyRightMove) {
    CBrainProcess brain;
    ASSERT_EQ(brain.Ask("START 15"), "OK");
    SendBoard(brain, GetParam().stones);
    const auto move = ParseMove(brain.ReadLine());
    ASSERT_TRUE(move);
    EXPECT_TRUE(GetParam().expected.count(*move)) << move->first << "," << move->second;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PbrainEngineWiring,
    testing::Values(
        // Both sides hold an open four; only the side to move wins, by completing its own.
        WiringCase{"OwnFourBeforeOpponentFour",
                   {{3, 7, 1},
                    {4, 7, 1},
                    {5, 7, 1},
                    {6, 7, 1},
                    {3, 10, 2},
                    {4, 10, 2},
                    {5, 10, 2},
                    {6, 10, 2}},
                   {{2, 7}, {7, 7}}},
        // A vertical four closed at the top: x and y swapped would answer 7,2.
        WiringCase{"ColumnFourNotTransposed",
                   {{2, 3, 1},
                    {2, 4, 1},
                    {2, 5, 1},
                    {2, 6, 1},
                    {2, 2, 2},
                    {10, 10, 2},
                    {12, 4, 2},
                    {9, 13, 2}},
                   {{2, 7}}},
        // The opponent's closed four must be blocked at its one open end.
        WiringCase{
            "BlocksOpponentFour",
            {{11, 4, 1}, {2, 2, 1}, {13, 13, 1}, {11, 5, 2}, {11, 6, 2}, {11, 7, 2}, {11, 8, 2}},
            {{11, 9}}}),
    [](const auto& param) { return param.param.name; });

TEST(PbrainOpening, FirstMoveOfAnEmptyBoardIsTheCentre) {
    CBrainProcess brain;
    ASSERT_EQ(brain.Ask("START 15"), "OK");
    EXPECT_EQ(brain.Ask("BEGIN"), "7,7");
    SendBoard(brain, {});
    EXPECT_EQ(brain.ReadLine(), "7,7");
    // One ignored marker is not a stone: still an empty board.
    SendBoard(brain, {{3, 3, 3}});
    EXPECT_EQ(brain.ReadLine(), "7,7");
}

// Whatever the draws, the reply to a lone opponent stone lies in the centre 7 × 7 and is empty.
TEST(PbrainOpening, ReplyToTheFirstOpponentStoneIsAnEmptyCentrePoint) {
    CBrainProcess brain;
    ASSERT_EQ(brain.Ask("START 15"), "OK");
    const Point firsts[] = {{7, 7}, {4, 4}, {10, 10}, {4, 10}, {6, 8}, {0, 0}, {14, 3}};
    for (int round = 0; round < 6; ++round) {
        for (const Point& first : firsts) {
            const std::string turn =
                "TURN " + std::to_string(first.first) + "," + std::to_string(first.second);
            ASSERT_EQ(brain.Ask("RESTART"), "OK");
            const auto viaTurn = ParseMove(brain.Ask(turn));
            ASSERT_TRUE(viaTurn) << turn;
            EXPECT_TRUE(InCentreSquare(*viaTurn));
            EXPECT_NE(*viaTurn, first);

            SendBoard(brain, {{first.first, first.second, 2}});
            const auto viaBoard = ParseMove(brain.ReadLine());
            ASSERT_TRUE(viaBoard) << turn;
            EXPECT_TRUE(InCentreSquare(*viaBoard));
            EXPECT_NE(*viaBoard, first);
        }
    }
    brain.SendLine("END");
    EXPECT_EQ(brain.WaitExit(), 0);
}

// A full board without any five: pairs alternate along rows, rows alternate, so no line of any
// direction holds more than two stones of one side. Field 1 or 2 per point.
int DrawnField(int x, int y) {
    return (x / 2 + y) % 2 + 1;
}

std::vector<std::array<int, 3>> DrawnBoard(const std::set<Point>& leaveEmpty) {
    std::vector<std::array<int, 3>> stones;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (!leaveEmpty.count({x, y})) stones.push_back({x, y, DrawnField(x, y)});
        }
    }
    return stones;
}

TEST(PbrainFullBoard, LastPointIsPlayedThenNoMoveIsLeft) {
    CBrainProcess brain;
    ASSERT_EQ(brain.Ask("START 15"), "OK");

    SendBoard(brain, DrawnBoard({}));
    EXPECT_EQ(brain.ReadLine(), "ERROR no move left: the board is full");

    SendBoard(brain, DrawnBoard({{9, 4}}));
    EXPECT_EQ(brain.ReadLine(), "9,4");

    // The opponent's stone fills the board: recorded, and nothing is left to answer with.
    SendBoard(brain, DrawnBoard({{0, 0}, {14, 14}}));
    const auto move = ParseMove(brain.ReadLine());
    ASSERT_TRUE(move == Point(0, 0) || move == Point(14, 14));
    const Point last = *move == Point(0, 0) ? Point(14, 14) : Point(0, 0);
    EXPECT_EQ(brain.Ask("TURN " + std::to_string(last.first) + "," + std::to_string(last.second)),
              "ERROR no move left: the board is full");
    EXPECT_EQ(brain.Ask("TAKEBACK 7,7"), "OK");
    EXPECT_EQ(brain.Ask("BEGIN"), "7,7");
    EXPECT_EQ(brain.Ask("ABOUT"), ABOUT_REPLY);
}

// Once a five stands the game is over; the brain says so instead of playing. Asked after an
// earlier search whose move is an empty point again, it must not replay that stale move.
TEST(PbrainFullBoard, NoMoveOnceFiveStands) {
    CBrainProcess brain;
    ASSERT_EQ(brain.Ask("START 15"), "OK");
    SendBoard(brain, {{3, 7, 1},
                      {4, 7, 1},
                      {5, 7, 1},
                      {6, 7, 1},
                      {3, 10, 2},
                      {4, 10, 2},
                      {5, 10, 2},
                      {6, 10, 2}});
    ASSERT_TRUE(ParseMove(brain.ReadLine()));

    SendBoard(brain, {{0, 14, 2},
                      {1, 14, 2},
                      {2, 14, 2},
                      {3, 14, 2},
                      {4, 14, 2},
                      {10, 0, 1},
                      {12, 0, 1},
                      {14, 0, 1},
                      {10, 2, 1}});
    EXPECT_EQ(brain.ReadLine(), "ERROR no move left: five in a row already stands on the board");
    EXPECT_EQ(brain.Ask("ABOUT"), ABOUT_REPLY);
}

TEST(PbrainEndOfInput, EndsCleanlyWhereverTheInputStops) {
    const struct {
        const char* name;
        std::string input;
        std::string output;
    } cases[] = {
        {"nothing", "", ""},
        {"after START", "START 15\n", "OK\n"},
        {"inside a BOARD block", "START 15\nBOARD\n1,1,1\n", "OK\n"},
        {"mid-line", "ABOUT", ABOUT_REPLY + "\n"},
        {"after END, unread", "END\nABOUT\n", ""},
    };
    for (const auto& c : cases) {
        CBrainProcess brain;
        brain.Send(c.input);
        brain.CloseInput();
        EXPECT_EQ(brain.DrainOutput(), c.output) << c.name;
        EXPECT_EQ(brain.WaitExit(), 0) << c.name;
    }
}

}  // namespace
