// Resources for a device pixel ratio: which drawn scale serves which screen, that the picture
// carries its ratio and keeps its device-independent size, and that ratio 1 changes nothing.
#include "platform/resources/resources.h"

#include <gtest/gtest.h>

#include <QPixmap>

namespace {

// One row of the table below: a screen ratio and the drawn scale each kind of picture must answer
// with. The two scales part above 2, because cursors stop at 2x: ratio 2.5 takes a 3x board but a
// 2x cursor.
struct RatioCase {
    qreal ratio;
    int surfaceScale;  // board, stones, faces, flames: drawn at 1x, 2x and 3x
    int cursorScale;   // cursors: 1x and 2x
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RatioCase. It makes a failing case name its ratio instead of dumping raw bytes.
void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << "ratio " << c.ratio;
}

class SourceForRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(SourceForRatio, IsTheLeastScaleAtOrAboveTheRatioElseTheGreatest) {
    const RatioCase& c = GetParam();
    for (int id : {151, 154, 155, 132, 184})
        EXPECT_EQ(platform::SourceScaleFor("bitmap", id, c.ratio), c.surfaceScale) << id;
    for (int id : {165, 174})
        EXPECT_EQ(platform::SourceScaleFor("png", id, c.ratio), c.surfaceScale) << id;
    // Number 155 is asked for both as a bitmap and as a cursor, so the kind belongs to the key: at
    // ratio 3 the bitmap gives 3 and the cursor 2.
    for (int id : {153, 155})
        EXPECT_EQ(platform::SourceScaleFor("cursor", id, c.ratio), c.cursorScale) << id;
}

TEST_P(SourceForRatio, CarriesItsRatioAndKeepsTheOneXSize) {
    const RatioCase& c = GetParam();
    // The sizes are those of the 1x drawings; the checks multiply them by the expected scale.
    const struct {
        QImage image;
        QSize oneX;
    } pictures[] = {
        {platform::LoadBitmapResource(151, c.ratio), {860, 630}},
        {platform::LoadBitmapResource(140, c.ratio), {55, 31}},
        {platform::LoadKeyedBitmapResource(154, c.ratio), {41, 41}},
        {platform::LoadPngResource(167, c.ratio), {171, 171}},
    };
    for (const auto& p : pictures) {
        ASSERT_FALSE(p.image.isNull());
        // The picture carries the scale it was drawn at, not the ratio asked for. At 1.25 the
        // board comes as 1720 x 1260 pixels with ratio 2, which still measures 860 x 630 in
        // device-independent units.
        EXPECT_EQ(p.image.devicePixelRatio(), c.surfaceScale);
        EXPECT_EQ(p.image.size(), p.oneX * c.surfaceScale);
        EXPECT_EQ(p.image.deviceIndependentSize(), QSizeF(p.oneX));
    }
}

TEST_P(SourceForRatio, CursorKeepsItsHotSpotOnTheFingertip) {
    const RatioCase& c = GetParam();
    const QCursor cursor = platform::LoadCursorResource(153, c.ratio);
    EXPECT_EQ(cursor.pixmap().devicePixelRatio(), c.cursorScale);
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32) * c.cursorScale);
    // In the pixmap's own pixels, the fingertip's (7, 1) in device-independent ones.
    EXPECT_EQ(cursor.hotSpot(), QPoint(7, 1) * c.cursorScale);
}

// 1.0000001 stands for a ratio that is 1 but for rounding noise, and must not jump to the 2x
// drawings. 4.0 lies above every drawn scale, so the greatest one serves.
INSTANTIATE_TEST_SUITE_P(Ratios, SourceForRatio,
                         ::testing::Values(RatioCase{1.0, 1, 1}, RatioCase{1.0000001, 1, 1},
                                           RatioCase{1.25, 2, 2}, RatioCase{1.5, 2, 2},
                                           RatioCase{2.0, 2, 2}, RatioCase{2.5, 3, 2},
                                           RatioCase{3.0, 3, 2}, RatioCase{4.0, 3, 2}));

TEST(ResourcesAtRatioOne, AreTheOneXResourcesUnchanged) {
    EXPECT_EQ(platform::LoadBitmapResource(151, 1.0), platform::LoadBitmapResource(151));
    EXPECT_EQ(platform::LoadKeyedBitmapResource(155, 1.0), platform::LoadKeyedBitmapResource(155));
    EXPECT_EQ(platform::LoadPngResource(170, 1.0), platform::LoadPngResource(170));
    // The cursor is compared through images because QPixmap has no equality operator.
    EXPECT_EQ(platform::LoadCursorResource(155, 1.0).pixmap().toImage(),
              platform::LoadCursorResource(155).pixmap().toImage());
    EXPECT_EQ(platform::LoadCursorResource(155, 1.0).hotSpot(), QPoint(7, 1));
}

// The colour key works on the dense stones as on the 1x ones: the corners go, the stone stays.
TEST(ResourcesAtRatio, KeyedStonesLoseTheirCornersOnly) {
    for (qreal ratio : {2.0, 3.0}) {
        for (int id : {154, 155}) {
            const QImage keyed = platform::LoadKeyedBitmapResource(id, ratio);
            ASSERT_FALSE(keyed.isNull());
            // A stone 41 pixels wide at 1x is 82 at 2x, so `last` is 81 and the probed middle is
            // pixel 40, well inside the stone.
            const int last = keyed.width() - 1;
            for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last)})
                EXPECT_EQ(qAlpha(keyed.pixel(corner)), 0) << id << "@" << ratio;
            EXPECT_EQ(qAlpha(keyed.pixel(last / 2, last / 2)), 255) << id << "@" << ratio;
        }
    }
}

TEST(ResourcesAtRatio, MissingResourceIsNullAtAnyRatio) {
    EXPECT_TRUE(platform::LoadBitmapResource(999, 2.0).isNull());
    EXPECT_TRUE(platform::LoadPngResource(999, 3.0).isNull());
    // With no drawing to choose from, the scale falls back to 1 rather than to an error value; the
    // missing resource shows only in the null picture.
    EXPECT_EQ(platform::SourceScaleFor("bitmap", 999, 2.0), 1);
}

TEST(IconResource, HoldsEverySizeADesktopAsksFor) {
    const QIcon icon = platform::LoadIconResource(128);
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        // Each size is its own drawing, not another one scaled.
        EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
    }
    // Images of different formats never compare equal, so both sides are converted first. The
    // alias without a suffix holds the 64 pixel drawing, while the 16 pixel one below carries its
    // size in the alias.
    EXPECT_EQ(
        icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        QImage(QStringLiteral(":/icon/128")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(
        icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        QImage(QStringLiteral(":/icon/128-16"))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace
