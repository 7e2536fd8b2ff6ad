// How single runs are typed: ClassifyRun on one line, and the records a whole evaluation leaves.
#include <gtest/gtest.h>

#include <string>

#include "boardfixture.h"
#include "eveluation.h"

namespace {

// A line as text: '_' empty, 'X' own, 'O' foe. The expected result line: '.' nothing (0),
// 'n' PATTERN_NONE, a digit a pattern code.
struct RunCase {
    const char* name;
    const char* line;
    int p;
    const char* expected;
};

std::string Classify(const RunCase& c) {
    const std::string text = c.line;
    unsigned char line[BOARD_SIZE];
    for (std::size_t k = 0; k < text.size(); ++k) {
        line[k] = text[k] == 'X' ? 0 : text[k] == 'O' ? 1 : NOSTONE;
    }
    CEveluation evaluator;
    evaluator.ClassifyRun(line, static_cast<int>(text.size()), c.p);
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const unsigned char r = evaluator.m_lineResult[k];
        out += r == PATTERN_UNSET ? '.' : r == PATTERN_NONE ? 'n' : static_cast<char>('0' + r);
    }
    for (std::size_t k = text.size(); k < sizeof evaluator.m_lineResult; ++k) {
        EXPECT_EQ(evaluator.m_lineResult[k], PATTERN_UNSET) << "beyond the line at " << k;
    }
    return out;
}

class ClassifyRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ClassifyRunTest, TypesTheRun) {
    const RunCase& c = GetParam();
    EXPECT_EQ(Classify(c), c.expected) << c.line << " at " << c.p;
}

const RunCase kRunCases[] = {
    {"LoneStone", "_______X_______", 7, ".......n......."},
    {"FourBetweenFoes", "____OXXXXO_____", 6, ".....nnnn......"},
    {"TwoInRoomOfFour", "O_XX_O_________", 2, ".nnnn.........."},
    {"LiveFour", "_____XXXX______", 5, ".....6nnn......"},
    {"LiveFourCodeAtP", "_XXXX__________", 3, ".nn6n.........."},
    {"FourAgainstFoe", "OXXXX__________", 1, ".3nnn.........."},
    {"FourAtLineEnd", "___________XXXX", 14, "...........nnn3"},
    {"SixIsFive", "____XXXXXX_____", 4, "....7nnnnn....."},
    {"FiveOnShortLine", "XXXXX", 0, "7nnnn"},
    {"OpenThreeCodeOnHighest", "_____XXX_______", 5, ".....nn5......."},
    {"ThreeAgainstFoe", "OXXX___________", 1, ".nn2..........."},
    {"ThreeAgainstFoeAbove", "_____XXXO______", 6, ".....n2n......."},
    {"ThreeAgainstLineStart", "XXX____________", 0, "nn2............"},
    {"GapFourBelowThree", "_X_XXX_________", 3, ".n.3n2........."},
    {"GapFourBelowOnly", "_X_XXXO________", 4, ".n.3nn........."},
    {"GapFoursBothSides", "X_XXX_X________", 2, "n.3n3.n........"},
    {"GapFourAboveThree", "___XXX_X_______", 3, "...nn3.n......."},
    {"GapThreeBelowTwoIsLive", "_X_XX__________", 3, ".n.5n.........."},
    {"GapThreeBelowTwoPartner", "_X_XX__________", 1, ".n............."},
    {"TwoAtPosition1NotOpenBelow", "_XX_X__________", 1, ".n2.n.........."},
    {"TwoAtPosition3OpenBelow", "___XX_X________", 3, "...n5.n........"},
    {"TwoAtLineEndNoCode", "_____________XX", 13, ".............nn"},
    {"OpenTwo", "___________XX__", 11, "...........4n.."},
    {"TwoTwoGapFromLower", "____XX_XX______", 4, "....n3.nn......"},
    {"TwoTwoGapFromHigher", "____XX_XX______", 7, "....nn.3n......"},
    {"BlockedTwoAtStart", "OXX____________", 1, ".1n............"},
    {"BlockedTwoAgainstFoeAbove", "____XXO________", 4, "....1n........."},
    {"GapPartnerThenFoe", "OX_XX__________", 3, "...1n.........."},
    {"TwoThenGapThenFoe", "___XX_XO_______", 4, "...nn.........."},
    {"TwoBlockedBothSidesAbove", "O__XXO_________", 3, ".nnnn.........."},
};

INSTANTIATE_TEST_SUITE_P(Lines, ClassifyRunTest, ::testing::ValuesIn(kRunCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The records a whole evaluation leaves, where the order of classifications matters.
TEST(PatternRecord, SplitFourCountsOnceWhicheverRunComesFirst) {
    // Row: X X _ X X in open space, and the same shape in a column (reached in the other order).
    for (const Board& board : {MakeBoard({{4, 7}, {5, 7}, {7, 7}, {8, 7}}),
                               MakeBoard({{7, 4}, {7, 5}, {7, 7}, {7, 8}})}) {
        CEveluation evaluator;
        EXPECT_EQ(evaluator.Evaluate(board.data(), 0), 9980);
        EXPECT_EQ(evaluator.m_patternCount[0][PATTERN_BLOCKED_FOUR], 1);
        EXPECT_EQ(evaluator.m_patternCount[0][PATTERN_LIVE_FOUR], 0);
    }
}

TEST(PatternRecord, ShortDiagonalsAreCoveredWithNothing) {
    // (0, 3) lies on the anti-diagonal x + y = 3, four cells long.
    const Board board = MakeBoard({{0, 3}, {2, 1}});
    CEveluation evaluator;
    evaluator.Evaluate(board.data(), 0);
    for (int x = 0; x <= 3; ++x) {
        EXPECT_EQ(evaluator.m_patternRecord[Cell(x, 3 - x)][3], PATTERN_NONE) << "x=" << x;
    }
    // The same corner's falling diagonal x − y = 11 has four cells too.
    const Board corner = MakeBoard({{12, 1}});
    evaluator.Evaluate(corner.data(), 0);
    for (int y = 0; y <= 3; ++y) {
        EXPECT_EQ(evaluator.m_patternRecord[Cell(11 + y, y)][2], PATTERN_NONE) << "y=" << y;
    }
}

TEST(PatternRecord, AntiDiagonalLineRunsAlongGrowingX) {
    // Four of code 0 on the anti-diagonal x + y = 14 from (5, 9) to (8, 6), both ends open:
    // the code sits at the analysed stone, which is the first one the scan reaches: (8, 6).
    const Board board = MakeBoard({{5, 9}, {6, 8}, {7, 7}, {8, 6}});
    CEveluation evaluator;
    EXPECT_EQ(evaluator.Evaluate(board.data(), 0), 9990);
    EXPECT_EQ(evaluator.m_patternRecord[Cell(8, 6)][3], PATTERN_LIVE_FOUR);
    EXPECT_EQ(evaluator.m_patternRecord[Cell(5, 9)][3], PATTERN_NONE);
}

}  // namespace
