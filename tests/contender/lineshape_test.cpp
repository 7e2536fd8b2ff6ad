// The shape a stone makes on one line, from windows written out: 'x' own, 'o' the opponent or
// the edge, '.' empty; the middle of the nine is the point itself (written '*'). A three that
// one stone turns into two fives on the line ("x.x.*.x.x") counts as open: it cannot be
// stopped by one answer either.
#include "lineshape.h"

#include <gtest/gtest.h>

#include <string>

namespace contender {
namespace {

int KeyOf(const std::string& window) {
    int key = 0;
    for (int i = 0; i < 9; ++i) {
        if (i == 4) continue;
        const int digit = window[i] == 'x' ? 1 : window[i] == 'o' ? 2 : 0;
        key += digit * POW3[DigitPlace(i - 4)];
    }
    return key;
}

// The board's key of the same window for both sides, with `side`'s stones as 'x' and every 'o'
// written as `blocker` (the other side's stone, or the edge of the board).
int BothSidesKeyOf(const std::string& window, int side, Occupant blocker) {
    const Occupant own = side == 0 ? Occupant::Side0 : Occupant::Side1;
    int key = 0;
    for (int i = 0; i < 9; ++i) {
        if (i == 4) continue;
        const Occupant o = window[i] == 'x' ? own : window[i] == 'o' ? blocker : Occupant::Empty;
        key += static_cast<int>(o) << BitPlace(i - 4);
    }
    return key;
}

struct Case {
    const char* window;
    Shape shape;
};

const Case CASES[] = {
    {"..xx*xx..", Shape::Five},     {"xxxx*....", Shape::Five},
    {"...x*xxo.", Shape::Four},     {".oxx*x...", Shape::Four},
    {"...x*xx..", Shape::OpenFour}, {"x.xx*..x.", Shape::Four},
    {"x.x.*.x.x", Shape::OpenThree},    {"...x*x...", Shape::OpenThree},
    {"..x.*x...", Shape::OpenThree}, {"..ox*x...", Shape::Three},
    {"...x*x..o", Shape::OpenThree}, {"..ox*x.o.", Shape::None},
    {"....*x...", Shape::OpenTwo},  {"...o*x...", Shape::Two},
    {"....*....", Shape::One},      {"..o.*.o..", Shape::None},
    {"xx.x*.xx.", Shape::OpenFour}, {"x.xx*o...", Shape::Four},
    {"o..x*x..o", Shape::OpenThree}, {"o.x.*x.o.", Shape::OpenThree},
    {"ooox*xooo", Shape::None},
};

TEST(LineShape, WindowsGiveTheirShapes) {
    for (const Case& c : CASES) {
        EXPECT_EQ(static_cast<int>(ShapeOfKey(KeyOf(c.window))), static_cast<int>(c.shape))
            << c.window;
    }
}

TEST(LineShape, TheKeyOfBothSidesGivesEachSideItsShape) {
    for (const Case& c : CASES) {
        for (int side = 0; side < 2; ++side) {
            const Occupant opponent = side == 0 ? Occupant::Side1 : Occupant::Side0;
            for (Occupant blocker : {opponent, Occupant::Wall}) {
                const int key = BothSidesKeyOf(c.window, side, blocker);
                EXPECT_EQ(static_cast<int>(ShapesOfBothSidesKey(key)[side]),
                          static_cast<int>(c.shape))
                    << c.window << " for side " << side << ", blocked by "
                    << static_cast<int>(blocker);
            }
        }
    }
}

}  // namespace
}  // namespace contender
