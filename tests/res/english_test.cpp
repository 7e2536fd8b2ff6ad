// The pictures with words on them, drawn again in English: the board (the game's name in its
// strip) and every button face, at every scale, under the same numbers in the folder "en/". Each
// is the Chinese picture's size, differs from it where the words are, and nowhere else.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>
#include <QRect>
#include <QSet>

#include "assetprobe.h"

namespace {

constexpr int FACES[] = {132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 181, 182, 183, 184};
constexpr int BOARD = 151;

// The column of the strip where the game's name stands top to bottom, in 1x pixels.
const QRect NAME_COLUMN(696, 160, 32, 150);

QString Alias(int number, int scale, bool english) {
    QString alias =
        QStringLiteral("%1bitmap/%2").arg(english ? QStringLiteral("en/") : QString()).arg(number);
    if (scale > 1) alias += QStringLiteral("@%1x").arg(scale);
    return alias;
}

// Pixels whose colour differs by more than rounding between the two pictures.
QRect DifferingArea(const QImage& a, const QImage& b) {
    QRect area;
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pa.height(); ++y) {
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb ca = pa.pixel(x, y);
            const QRgb cb = pb.pixel(x, y);
            if (std::abs(qRed(ca) - qRed(cb)) > 2 || std::abs(qGreen(ca) - qGreen(cb)) > 2 ||
                std::abs(qBlue(ca) - qBlue(cb)) > 2)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

class EnglishPictures : public ::testing::TestWithParam<int> {};

TEST_P(EnglishPictures, EveryFaceHasItsChineseSizeAndOtherWords) {
    const int scale = GetParam();
    for (int number : FACES) {
        const QImage chinese = assettest::picture(Alias(number, scale, false));
        const QImage english = assettest::picture(Alias(number, scale, true));
        ASSERT_FALSE(english.isNull()) << number;
        EXPECT_EQ(english.size(), chinese.size()) << number;
        const QRect changed = DifferingArea(chinese, english);
        // The caption differs across the middle of the plate; the plate's edge does not.
        EXPECT_GT(changed.width(), chinese.width() / 3) << number;
        EXPECT_TRUE(
            QRect(2 * scale, 2 * scale, chinese.width() - 4 * scale, chinese.height() - 4 * scale)
                .contains(changed))
            << number;
    }
}

TEST_P(EnglishPictures, TheBoardDiffersOnlyInTheNameColumnOfTheStrip) {
    const int scale = GetParam();
    const QImage chinese = assettest::picture(Alias(BOARD, scale, false));
    const QImage english = assettest::picture(Alias(BOARD, scale, true));
    ASSERT_FALSE(english.isNull());
    ASSERT_EQ(english.size(), chinese.size());
    const QRect changed = DifferingArea(chinese, english);
    EXPECT_FALSE(changed.isEmpty());
    const QRect column(NAME_COLUMN.topLeft() * scale, NAME_COLUMN.size() * scale);
    EXPECT_TRUE(column.contains(changed))
        << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
}

INSTANTIATE_TEST_SUITE_P(Scales, EnglishPictures, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "x" + std::to_string(param.param);
                         });

// Pictures without words have one drawing for every language.
TEST(EnglishPictures, NothingButTheWordedPicturesIsDrawnAgain) {
    QSet<QString> expected;
    for (int scale = 1; scale <= 3; ++scale) {
        expected.insert(Alias(BOARD, scale, true));
        for (int number : FACES) expected.insert(Alias(number, scale, true));
    }
    QSet<QString> found;
    QDirIterator it(QStringLiteral(":/en"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) found.insert(it.next().mid(2));
    EXPECT_EQ(found, expected);
}

}  // namespace
