// The pictures for high-density screens ("@2x", "@3x"): each is its 1x picture drawn again at that
// scale, not enlarged, and keeps every property the window relies on, in device pixels.
#include <gtest/gtest.h>

#include <QtMath>

#include "assetprobe.h"

namespace {

using assettest::luma;
using assettest::meanLuma;
using assettest::picture;

QImage dense(const QString& alias, int scale) {
    return picture(QStringLiteral("%1@%2x").arg(alias).arg(scale));
}

struct Dense {
    QString alias;
    int scale;
};

void PrintTo(const Dense& d, std::ostream* os) {
    *os << qPrintable(d.alias) << "@" << d.scale << "x";
}

// Every high-density picture with its 1x alias: all at 2x, all but the cursors at 3x.
std::vector<Dense> allDense() {
    std::vector<Dense> all;
    QStringList aliases;
    for (int n :
         {151, 154, 155, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 181, 182, 183, 184})
        aliases << QStringLiteral("bitmap/%1").arg(n);
    for (int n = 165; n <= 174; ++n) aliases << QStringLiteral("png/%1").arg(n);
    for (const QString& alias : aliases)
        for (int scale : {2, 3}) all.push_back({alias, scale});
    for (const char* cursor : {"cursor/153", "cursor/155"})
        all.push_back({QLatin1String(cursor), 2});
    return all;
}

// The mean of each scale x scale block: what the dense picture shows on a 1x screen.
QImage boxDown(const QImage& image, int scale) {
    const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.width() / scale, src.height() / scale, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            int sum[4] = {};
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    const QRgb p = src.pixel(x * scale + dx, y * scale + dy);
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
                }
            }
            const int n = scale * scale;
            out.setPixel(x, y, qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n));
        }
    }
    return out;
}

class DensePicture : public ::testing::TestWithParam<Dense> {};

TEST_P(DensePicture, IsItsOneXPictureScaledInSizeAndForm) {
    const QImage one = picture(GetParam().alias);
    const QImage many = dense(GetParam().alias, GetParam().scale);
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(many.isNull());
    EXPECT_EQ(many.size(), one.size() * GetParam().scale);
    EXPECT_EQ(many.hasAlphaChannel(), one.hasAlphaChannel());
}

// Seen on a 1x screen it is the same picture: block means differ little from the 1x pixels.
TEST_P(DensePicture, ShowsTheSamePicture) {
    const QImage one =
        picture(GetParam().alias).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage many = dense(GetParam().alias, GetParam().scale);
    ASSERT_EQ(many.size(), one.size() * GetParam().scale);
    const QImage seen = boxDown(many, GetParam().scale);
    double sum = 0.0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            sum += std::abs(luma(one.pixel(x, y)) - luma(seen.pixel(x, y))) +
                   std::abs(qAlpha(one.pixel(x, y)) - qAlpha(seen.pixel(x, y)));
    // Cursors are two-tone with an outline one pixel wide at every scale, and captions are
    // rasterised afresh at each size, so those differ the most; everything else hardly at all.
    const QString& alias = GetParam().alias;
    const int number = alias.section(QLatin1Char('/'), 1).toInt();
    const bool caption = alias.startsWith(QLatin1String("bitmap/")) && number != 151 &&
                         number != 154 && number != 155;
    const double limit = alias.startsWith(QLatin1String("cursor/")) ? 40.0 : caption ? 12.0 : 3.0;
    EXPECT_LT(sum / (one.width() * one.height()), limit);
}

// Drawn at the scale, not enlarged: many blocks hold more than one colour.
TEST_P(DensePicture, HasDetailFinerThanAOneXPixel) {
    const int scale = GetParam().scale;
    const QImage many = dense(GetParam().alias, scale).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(many.isNull());
    int blocks = 0;
    int detailed = 0;
    for (int y = 0; y + scale <= many.height(); y += scale) {
        for (int x = 0; x + scale <= many.width(); x += scale) {
            const QRgb first = many.pixel(x, y);
            if (qAlpha(first) == 0) continue;
            ++blocks;
            bool same = true;
            for (int d = 1; d < scale * scale && same; ++d)
                same = many.pixel(x + d % scale, y + d / scale) == first;
            detailed += same ? 0 : 1;
        }
    }
    ASSERT_GT(blocks, 0);
    // Flat faces (a cursor's white, the black around a stone) are uniform blocks at any scale.
    EXPECT_GT(static_cast<double>(detailed) / blocks, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Pictures, DensePicture, ::testing::ValuesIn(allDense()));

// ---- Board ------------------------------------------------------------------------------------

class DenseBoard : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        m_board = dense(QStringLiteral("bitmap/151"), GetParam());
        ASSERT_FALSE(m_board.isNull());
    }
    bool isLine(int x, int y) const { return luma(m_board.pixel(x, y)) < 70.0; }
    bool isWood(int x, int y) const { return luma(m_board.pixel(x, y)) > 120.0; }
    QImage m_board;
};

// A grid line covers exactly `scale` device pixels across, with wood on both sides: crisp at
// device resolution, and where the window's 1x geometry puts it.
TEST_P(DenseBoard, GridLinesAreWholeDevicePixelsWithWoodBesideThem) {
    const int s = GetParam();
    for (int i = 0; i < 15; ++i) {
        const int at = (30 + 40 * i) * s;  // first device pixel of the line
        const int before = (i == 0 ? at - s : at) - 1;
        const int after = (i == 14 ? at + s : at) + s;
        for (int cell = 0; cell < 14; ++cell) {
            const int mid = (30 + 40 * cell + 20) * s;
            for (int k = 0; k < s; ++k) {
                EXPECT_TRUE(isLine(at + k, mid)) << "column " << i << " pixel " << k;
                EXPECT_TRUE(isLine(mid, at + k)) << "row " << i << " pixel " << k;
            }
            EXPECT_TRUE(isWood(before, mid) && isWood(after, mid)) << "beside column " << i;
            EXPECT_TRUE(isWood(mid, before) && isWood(mid, after)) << "beside row " << i;
        }
    }
}

TEST_P(DenseBoard, StarPointsMarkTheFiveTraditionalIntersections) {
    const int s = GetParam();
    const QPoint stars[] = {{3, 3}, {11, 3}, {7, 7}, {3, 11}, {11, 11}};
    for (int x = 0; x < 15; ++x) {
        for (int y = 0; y < 15; ++y) {
            const bool star =
                std::find(std::begin(stars), std::end(stars), QPoint(x, y)) != std::end(stars);
            const int px = (30 + 40 * x) * s;
            const int py = (30 + 40 * y) * s;
            const bool dotted = isLine(px + 2 * s, py + 2 * s) && isLine(px - s, py - s);
            EXPECT_EQ(dotted, star) << "intersection " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DenseBoard, ::testing::Values(2, 3));

// ---- Stones -----------------------------------------------------------------------------------

struct DenseStone {
    const char* alias;
    int scale;
};

void PrintTo(const DenseStone& c, std::ostream* os) {
    *os << c.alias << "@" << c.scale << "x";
}

class DenseStoneKey : public ::testing::TestWithParam<DenseStone> {};

// The window keys out exactly opaque black. Inside the stone there is none; outside the stone's
// rim (at most one device pixel of antialiasing) there is nothing else, so keying leaves no
// dark halo round the stone.
TEST_P(DenseStoneKey, KeysOutToExactlyTheStone) {
    const int s = GetParam().scale;
    const QImage stone =
        dense(QLatin1String(GetParam().alias), s).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(stone.isNull());
    const double centre = 41.0 * s / 2.0;
    const double radius = (41.0 / 2.0 - 0.6) * s;
    int kept = 0;
    for (int y = 0; y < stone.height(); ++y) {
        for (int x = 0; x < stone.width(); ++x) {
            const double r = qHypot(x + 0.5 - centre, y + 0.5 - centre);
            const bool key = (stone.pixel(x, y) & 0xFFFFFF) == 0;
            if (r < radius - 1.5 * s) {
                EXPECT_FALSE(key) << "hole at " << x << "," << y;
            }
            if (r > radius + 1.0) {
                EXPECT_TRUE(key) << "halo at " << x << "," << y;
            }
            kept += key ? 0 : 1;
        }
    }
    EXPECT_NEAR(kept, M_PI * radius * radius, 2.0 * M_PI * radius);
}

TEST_P(DenseStoneKey, ReadsAsItsColour) {
    const int s = GetParam().scale;
    const QImage stone = dense(QLatin1String(GetParam().alias), s);
    ASSERT_FALSE(stone.isNull());
    const double face = meanLuma(stone, QRect(12 * s, 12 * s, 17 * s, 17 * s));
    const double oneX = meanLuma(picture(QLatin1String(GetParam().alias)), QRect(12, 12, 17, 17));
    EXPECT_NEAR(face, oneX, 8.0);
}

INSTANTIATE_TEST_SUITE_P(Stones, DenseStoneKey,
                         ::testing::Values(DenseStone{"bitmap/154", 2}, DenseStone{"bitmap/154", 3},
                                           DenseStone{"bitmap/155", 2},
                                           DenseStone{"bitmap/155", 3}));

// ---- Button faces and flames ------------------------------------------------------------------

// The faces sit on the dense board exactly where the 1x faces sit on the 1x board.
TEST(DenseButtons, CornersMatchTheDenseBackgroundBeneath) {
    const struct {
        int face;
        QPoint spot;
    } faces[] = {{132, {751, 309}}, {136, {749, 251}}, {140, {749, 199}}, {181, {749, 139}}};
    for (int s : {2, 3}) {
        const QImage board = dense(QStringLiteral("bitmap/151"), s);
        ASSERT_FALSE(board.isNull());
        for (const auto& f : faces) {
            const QImage face = dense(QStringLiteral("bitmap/%1").arg(f.face), s);
            ASSERT_FALSE(face.isNull());
            EXPECT_EQ(face.pixel(0, 0), board.pixel(f.spot * s)) << f.face << "@" << s;
            const QPoint last(55 * s - 1, 31 * s - 1);
            EXPECT_EQ(face.pixel(last), board.pixel(f.spot * s + last)) << f.face << "@" << s;
        }
    }
}

TEST(DenseFlames, EndInTransparencyAtTheBorder) {
    for (int s : {2, 3}) {
        for (int n = 165; n <= 174; ++n) {
            const QImage f =
                dense(QStringLiteral("png/%1").arg(n), s).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(f.isNull());
            const int last = f.width() - 1;
            for (int k = 0; k <= last; ++k) {
                ASSERT_EQ(qAlpha(f.pixel(k, 0)), 0) << n << "@" << s;
                ASSERT_EQ(qAlpha(f.pixel(0, k)), 0) << n << "@" << s;
                ASSERT_EQ(qAlpha(f.pixel(k, last)), 0) << n << "@" << s;
                ASSERT_EQ(qAlpha(f.pixel(last, k)), 0) << n << "@" << s;
            }
        }
    }
}

// ---- Cursors ----------------------------------------------------------------------------------

class DenseCursor : public ::testing::TestWithParam<const char*> {};

TEST_P(DenseCursor, IsMonochromeWithTheSameHotSpotInDeviceIndependentPixels) {
    const QImage one = picture(QLatin1String(GetParam()));
    const QImage two = dense(QLatin1String(GetParam()), 2);
    ASSERT_FALSE(two.isNull());
    EXPECT_EQ(two.text(QStringLiteral("hotspot")), QStringLiteral("14,2"));
    EXPECT_EQ(one.text(QStringLiteral("hotspot")), QStringLiteral("7,1"));

    const QImage c = two.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const QRgb p = c.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            ASSERT_EQ(qAlpha(p), 255) << x << "," << y;
            ASSERT_TRUE((p & 0xFFFFFF) == 0 || (p & 0xFFFFFF) == 0xFFFFFF) << x << "," << y;
        }
    }
    // The fingertip is the topmost point of the hand: drawn at the hot spot, nothing above it.
    EXPECT_EQ(qAlpha(c.pixel(14, 2)), 255);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < c.width(); ++x) EXPECT_EQ(qAlpha(c.pixel(x, y)), 0) << x << "," << y;
    // The finger runs straight down from the tip, two device pixels of white either side.
    for (int y = 6; y < 24; ++y)
        for (int x = 13; x <= 16; ++x) EXPECT_EQ(c.pixel(x, y), qRgba(255, 255, 255, 255)) << y;
}

INSTANTIATE_TEST_SUITE_P(Hands, DenseCursor, ::testing::Values("cursor/153", "cursor/155"));

// ---- Icon -------------------------------------------------------------------------------------

class IconSize : public ::testing::TestWithParam<int> {};

TEST_P(IconSize, IsSquareWithTransparentCornersAndAnOpaqueBoard) {
    const int size = GetParam();
    const QImage icon =
        picture(size == 64 ? QStringLiteral("icon/128") : QStringLiteral("icon/128-%1").arg(size))
            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size - 1, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    // Black stones on light wood: both show at every size.
    double darkest = 255.0;
    double lightest = 0.0;
    for (int y = size / 8; y < size * 7 / 8; ++y) {
        for (int x = size / 8; x < size * 7 / 8; ++x) {
            darkest = std::min(darkest, luma(icon.pixel(x, y)));
            lightest = std::max(lightest, luma(icon.pixel(x, y)));
        }
    }
    EXPECT_LT(darkest, 60.0);
    EXPECT_GT(lightest, 170.0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSize, ::testing::Values(16, 24, 32, 48, 64, 128, 256));

}  // namespace
