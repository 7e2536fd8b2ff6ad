// Cursors 153 and 155: monochrome 32 x 32 hands whose fingertip is the recorded hot spot (7, 1).
#include <gtest/gtest.h>

#include "assetprobe.h"

namespace {

struct CursorCase {
    const char* alias;
    QRgb cuff;  // colour of the cuff's face
};

void PrintTo(const CursorCase& c, std::ostream* os) {
    *os << c.alias;
}

class Cursor : public ::testing::TestWithParam<CursorCase> {
protected:
    QImage cursor() const {
        return assettest::picture(QString::fromLatin1(GetParam().alias))
            .convertToFormat(QImage::Format_ARGB32);
    }
};

TEST_P(Cursor, Is32SquareInBlackWhiteAndTransparentOnly) {
    const QImage c = cursor();
    ASSERT_FALSE(c.isNull());
    EXPECT_EQ(c.size(), QSize(32, 32));
    int black = 0;
    int white = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = c.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            ASSERT_EQ(qAlpha(p), 255) << x << "," << y;
            ASSERT_TRUE((p & 0xFFFFFF) == 0 || (p & 0xFFFFFF) == 0xFFFFFF) << x << "," << y;
            ((p & 0xFFFFFF) == 0 ? black : white)++;
        }
    }
    EXPECT_GT(black, 60);  // an outline all round
    EXPECT_GT(white, 60);  // and a white hand inside it
}

TEST_P(Cursor, RecordsTheFingertipAsHotSpot) {
    const QImage c = assettest::picture(QString::fromLatin1(GetParam().alias));
    ASSERT_FALSE(c.isNull());
    EXPECT_EQ(c.text(QStringLiteral("hotspot")), QStringLiteral("7,1"));

    // The tip is the topmost point of the hand: (7, 1) is drawn, nothing above row 1.
    const QImage argb = c.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(argb.pixel(7, 1)), 255);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(qAlpha(argb.pixel(x, 0)), 0) << x;
    // The finger runs straight down from the tip.
    for (int y = 3; y < 12; ++y) EXPECT_EQ(argb.pixel(7, y), qRgba(255, 255, 255, 255)) << y;
}

TEST_P(Cursor, HasItsCuffColour) {
    const QImage c = cursor();
    ASSERT_FALSE(c.isNull());
    EXPECT_EQ(c.pixel(15, 29), GetParam().cuff);
}

INSTANTIATE_TEST_SUITE_P(Hands, Cursor,
                         ::testing::Values(CursorCase{"cursor/153", qRgba(255, 255, 255, 255)},
                                           CursorCase{"cursor/155", qRgba(0, 0, 0, 255)}));

TEST(Cursors, DifferOnlyInTheCuff) {
    const QImage white =
        assettest::picture(QStringLiteral("cursor/153")).convertToFormat(QImage::Format_ARGB32);
    const QImage black =
        assettest::picture(QStringLiteral("cursor/155")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(white.isNull());
    ASSERT_FALSE(black.isNull());
    EXPECT_EQ(white.copy(0, 0, 32, 26), black.copy(0, 0, 32, 26));
    EXPECT_NE(white, black);
}

}  // namespace
