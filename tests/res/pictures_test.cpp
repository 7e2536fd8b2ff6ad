// Stones, button faces, flames and the icon: sizes, forms, and what the window's drawing relies on.
#include <gtest/gtest.h>

#include <QtMath>

#include "assetprobe.h"

namespace {

using assettest::luma;
using assettest::meanChroma;
using assettest::meanLuma;
using assettest::picture;

// ---- Stones -------------------------------------------------------------------------------------

struct StoneCase {
    const char* alias;
    bool white;
};

void PrintTo(const StoneCase& c, std::ostream* os) {
    *os << c.alias;
}

class Stone : public ::testing::TestWithParam<StoneCase> {};

TEST_P(Stone, IsAnOpaque41SquareOnPureBlack) {
    const QImage stone = picture(QString::fromLatin1(GetParam().alias));
    ASSERT_FALSE(stone.isNull());
    EXPECT_EQ(stone.size(), QSize(41, 41));
    EXPECT_FALSE(stone.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(40, 0), QPoint(0, 40), QPoint(40, 40)})
        EXPECT_EQ(stone.pixel(corner), qRgb(0, 0, 0)) << corner.x() << "," << corner.y();
}

// The window keys out exactly (0, 0, 0): a pure black pixel inside the stone would be a hole.
TEST_P(Stone, HasNoPureBlackInsideTheStone) {
    const QImage stone = picture(QString::fromLatin1(GetParam().alias));
    ASSERT_FALSE(stone.isNull());
    for (int y = 0; y < 41; ++y) {
        for (int x = 0; x < 41; ++x) {
            if (qHypot(x - 20.0, y - 20.0) > 18.5) continue;
            EXPECT_NE(stone.pixel(x, y) & 0xFFFFFF, 0u) << "pixel " << x << "," << y;
        }
    }
}

TEST_P(Stone, ReadsAsItsColour) {
    const QImage stone = picture(QString::fromLatin1(GetParam().alias));
    ASSERT_FALSE(stone.isNull());
    const double face = meanLuma(stone, QRect(12, 12, 17, 17));
    if (GetParam().white) {
        EXPECT_GT(face, 200.0);
    } else {
        EXPECT_LT(face, 90.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Stones, Stone,
                         ::testing::Values(StoneCase{"bitmap/154", true},
                                           StoneCase{"bitmap/155", false}));

// ---- Button faces -------------------------------------------------------------------------------

struct ButtonCase {
    const char* name;
    int normal, hover, pressed, disabled;
    QPoint spot;  // where the window places the button on the background
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonFaces : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonFaces, AreOpaque55By31) {
    const ButtonCase& b = GetParam();
    for (int n : {b.normal, b.hover, b.pressed, b.disabled}) {
        const QImage face = picture(QStringLiteral("bitmap/%1").arg(n));
        ASSERT_FALSE(face.isNull()) << n;
        EXPECT_EQ(face.size(), QSize(55, 31)) << n;
        EXPECT_FALSE(face.hasAlphaChannel()) << n;
    }
}

TEST_P(ButtonFaces, HoverIsBrighterAndPressedDarkerThanNormal) {
    const ButtonCase& b = GetParam();
    const QRect all(0, 0, 55, 31);
    const double normal = meanLuma(picture(QStringLiteral("bitmap/%1").arg(b.normal)), all);
    EXPECT_GT(meanLuma(picture(QStringLiteral("bitmap/%1").arg(b.hover)), all), normal + 5.0);
    EXPECT_LT(meanLuma(picture(QStringLiteral("bitmap/%1").arg(b.pressed)), all), normal - 5.0);
}

// The buttons with a face of their own for "disabled" (the exit button has none: the window
// shows its normal face, which tests/app checks).
class GreyedButtonFaces : public ButtonFaces {};

TEST_P(GreyedButtonFaces, DisabledIsGreyed) {
    const ButtonCase& b = GetParam();
    ASSERT_NE(b.disabled, b.normal);
    const QRect plate(4, 4, 47, 23);
    const double normal = meanChroma(picture(QStringLiteral("bitmap/%1").arg(b.normal)), plate);
    EXPECT_LT(meanChroma(picture(QStringLiteral("bitmap/%1").arg(b.disabled)), plate),
              normal / 3.0);
}

// The faces are painted over the background where the button sits, so their corners blend in.
TEST_P(ButtonFaces, CornersMatchTheBackgroundBeneath) {
    const ButtonCase& b = GetParam();
    const QImage board = picture(QStringLiteral("bitmap/151"));
    ASSERT_FALSE(board.isNull());
    for (int n : {b.normal, b.hover, b.pressed, b.disabled}) {
        const QImage face = picture(QStringLiteral("bitmap/%1").arg(n));
        ASSERT_FALSE(face.isNull()) << n;
        EXPECT_EQ(face.pixel(0, 0), board.pixel(b.spot)) << n;
        EXPECT_EQ(face.pixel(54, 30), board.pixel(b.spot + QPoint(54, 30))) << n;
    }
}

const ButtonCase EXIT_FACES{"exit", 132, 133, 134, 132, {751, 309}};
const ButtonCase GREYED_FACES[] = {{"undo", 136, 137, 138, 135, {749, 251}},
                                   {"start", 140, 141, 142, 139, {749, 199}},
                                   {"settings", 181, 182, 183, 184, {749, 139}}};
const auto BUTTON_NAME = [](const auto& p) { return std::string(p.param.name); };

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonFaces,
                         ::testing::Values(EXIT_FACES, GREYED_FACES[0], GREYED_FACES[1],
                                           GREYED_FACES[2]),
                         BUTTON_NAME);
INSTANTIATE_TEST_SUITE_P(Buttons, GreyedButtonFaces, ::testing::ValuesIn(GREYED_FACES),
                         BUTTON_NAME);

// ---- Flames -------------------------------------------------------------------------------------

struct FlameCase {
    const char* name;
    int first;
    bool whiteStone;
};

void PrintTo(const FlameCase& c, std::ostream* os) {
    *os << c.name;
}

class Flames : public ::testing::TestWithParam<FlameCase> {
protected:
    QImage frame(int i) const {
        return picture(QStringLiteral("png/%1").arg(GetParam().first + i))
            .convertToFormat(QImage::Format_ARGB32);
    }

    static double difference(const QImage& a, const QImage& b) {
        double sum = 0.0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                sum += std::abs(luma(a.pixel(x, y)) - luma(b.pixel(x, y))) +
                       std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
        return sum / (a.width() * a.height());
    }
};

TEST_P(Flames, AreFive171SquaresWithTransparentEdges) {
    for (int i = 0; i < 5; ++i) {
        const QImage f = frame(i);
        ASSERT_FALSE(f.isNull()) << i;
        EXPECT_EQ(f.size(), QSize(171, 171));
        EXPECT_TRUE(f.hasAlphaChannel());
        // Nothing ends in a hard edge at the border of the cell.
        for (int k = 0; k < 171; ++k) {
            EXPECT_EQ(qAlpha(f.pixel(k, 0)), 0);
            EXPECT_EQ(qAlpha(f.pixel(0, k)), 0);
            EXPECT_EQ(qAlpha(f.pixel(k, 170)), 0);
            EXPECT_EQ(qAlpha(f.pixel(170, k)), 0);
        }
        // Fire covers the lower part of the stone: warm, opaque colour there.
        double red = 0.0;
        double blue = 0.0;
        double alpha = 0.0;
        const QRect band(45, 115, 80, 30);
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                red += qRed(f.pixel(x, y));
                blue += qBlue(f.pixel(x, y));
                alpha += qAlpha(f.pixel(x, y));
            }
        }
        const double n = band.width() * band.height();
        EXPECT_GT(alpha / n, 220.0) << i;
        EXPECT_GT(red / n, blue / n + 80.0) << i;
    }
}

// Frames move, and the last leads into the first no more abruptly than any other step.
TEST_P(Flames, AnimateAndLoopSmoothly) {
    std::vector<double> steps;
    for (int i = 0; i < 5; ++i) steps.push_back(difference(frame(i), frame((i + 1) % 5)));
    const auto [least, most] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_GT(*least, 1.0);
    EXPECT_LT(*most, 2.0 * *least);
}

TEST_P(Flames, BurnTheRightStone) {
    // The top of the stone's face shows through the fire.
    const double face = meanLuma(frame(0), QRect(70, 20, 30, 20));
    if (GetParam().whiteStone) {
        EXPECT_GT(face, 180.0);
    } else {
        EXPECT_LT(face, 110.0);
    }
}

INSTANTIATE_TEST_SUITE_P(BurningStones, Flames,
                         ::testing::Values(FlameCase{"black", 165, false},
                                           FlameCase{"white", 170, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- Icon ---------------------------------------------------------------------------------------

TEST(Icon, Is64SquareWithTransparentCornersAndAnOpaqueBoard) {
    const QImage icon = picture(QStringLiteral("icon/128")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(64, 64));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(63, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(32, 32)), 255);
}

}  // namespace
