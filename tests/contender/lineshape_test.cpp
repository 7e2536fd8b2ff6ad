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

struct Case {
    const char* window;
    Shape shape;
};

TEST(LineShape, WindowsGiveTheirShapes) {
    const Case cases[] = {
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
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(ShapeOfKey(KeyOf(c.window))), static_cast<int>(c.shape))
            << c.window;
    }
}

}  // namespace
}  // namespace contender
