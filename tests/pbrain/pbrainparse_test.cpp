#include "pbrainparse.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PointCase {
    const char* text;
    bool valid;
    int x;
    int y;
};

// Test names and failure messages show the case by name, not as raw bytes.
void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.text;
}

class ParsePointTest : public testing::TestWithParam<PointCase> {};

TEST_P(ParsePointTest, ReadsOnlyTwoPlainNumbers) {
    const auto& c = GetParam();
    const auto point = ParsePoint(c.text);
    ASSERT_EQ(point.has_value(), c.valid) << c.text;
    if (c.valid) {
        EXPECT_EQ(point->x, c.x);
        EXPECT_EQ(point->y, c.y);
    }
}

// Off-board points parse: the protocol tells "off the board" from "not a point".
INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePointTest,
    testing::Values(PointCase{"7,7", true, 7, 7}, PointCase{"0,14", true, 0, 14},
                    PointCase{"15,99", true, 15, 99}, PointCase{"007,08", true, 7, 8},
                    PointCase{"", false, 0, 0}, PointCase{",", false, 0, 0},
                    PointCase{"7", false, 0, 0}, PointCase{"7,", false, 0, 0},
                    PointCase{",7", false, 0, 0}, PointCase{"-1,5", false, 0, 0},
                    PointCase{"+1,5", false, 0, 0}, PointCase{"1,2,3", false, 0, 0},
                    PointCase{"1 ,2", false, 0, 0}, PointCase{"a,b", false, 0, 0},
                    PointCase{"99999999999,1", false, 0, 0},
                    PointCase{"1,2147483648", false, 0, 0}));

TEST(ParseBoardStone, ReadsPointAndField) {
    const auto stone = ParseBoardStone("3,12,2");
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->point.x, 3);
    EXPECT_EQ(stone->point.y, 12);
    EXPECT_EQ(stone->field, 2);
    for (const char* bad : {"3,12", "3,12,", "3,,2", "3,12,2,1", "x,y,f", "DONE"}) {
        EXPECT_FALSE(ParseBoardStone(bad)) << bad;
    }
}

TEST(SplitCommand, SeparatesWordFromTrimmedArgument) {
    const auto [word, argument] = SplitCommand("  TURN \t 7,8 \r");
    EXPECT_EQ(word, "TURN");
    EXPECT_EQ(argument, "7,8");
    EXPECT_EQ(SplitCommand("\r").word, "");
}

TEST(Printable, MasksControlAndHighBytesAndCutsLength) {
    EXPECT_EQ(Printable(std::string_view("A\0\xff\x1b"
                                         "B",
                                         5)),
              "A???B");
    EXPECT_EQ(Printable(std::string(50, 'x'), 4), "xxxx...");
}

}  // namespace
