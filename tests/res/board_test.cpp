// Background bitmap 151: the painter draws stones by a fixed geometry, so the grid must be exactly
// where that geometry says, crisp, with the five star points.
#include <gtest/gtest.h>

#include "assetprobe.h"

namespace {

using assettest::luma;

constexpr int kOrigin = 30;
constexpr int kCell = 40;
constexpr int kLines = 15;
constexpr int kEnd = kOrigin + kCell * (kLines - 1);

class Board : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_board = assettest::picture(QStringLiteral("bitmap/151")); }
    static QImage s_board;

    static bool isLine(int x, int y) { return luma(s_board.pixel(x, y)) < 70.0; }
    static bool isWood(int x, int y) { return luma(s_board.pixel(x, y)) > 120.0; }
};
QImage Board::s_board;

TEST_F(Board, IsAnOpaqueWindowSizedPicture) {
    ASSERT_FALSE(s_board.isNull());
    EXPECT_EQ(s_board.size(), QSize(860, 630));
    EXPECT_FALSE(s_board.hasAlphaChannel());
}

TEST_F(Board, EveryLinePixelLiesOnTheGrid) {
    ASSERT_FALSE(s_board.isNull());
    for (int i = 0; i < kLines; ++i) {
        const int at = kOrigin + kCell * i;
        for (int along = kOrigin; along <= kEnd; ++along) {
            EXPECT_TRUE(isLine(at, along)) << "column " << at << " row " << along;
            EXPECT_TRUE(isLine(along, at)) << "row " << at << " column " << along;
        }
    }
}

TEST_F(Board, LinesAreCrispWithWoodBesideThem) {
    ASSERT_FALSE(s_board.isNull());
    // Midway between crossings, away from star points: one line pixel, wood on both sides
    // (the outer square is doubled outwards, so its outer neighbour is one further out).
    for (int i = 0; i < kLines; ++i) {
        const int at = kOrigin + kCell * i;
        const int inner = i == kLines - 1 ? at - 1 : at + 1;
        const int outer = i == 0 ? at - 2 : (i == kLines - 1 ? at + 2 : at - 1);
        for (int cell = 0; cell < kLines - 1; ++cell) {
            const int mid = kOrigin + kCell * cell + kCell / 2;
            EXPECT_TRUE(isWood(inner, mid) && isWood(outer, mid))
                << "beside column " << at << " at row " << mid;
            EXPECT_TRUE(isWood(mid, inner) && isWood(mid, outer))
                << "beside row " << at << " at column " << mid;
        }
    }
}

TEST_F(Board, CellsAreWood) {
    ASSERT_FALSE(s_board.isNull());
    for (int cx = 0; cx < kLines - 1; ++cx)
        for (int cy = 0; cy < kLines - 1; ++cy)
            EXPECT_TRUE(isWood(kOrigin + kCell * cx + 20, kOrigin + kCell * cy + 20))
                << cx << "," << cy;
}

TEST_F(Board, StarPointsMarkTheFiveTraditionalIntersections) {
    ASSERT_FALSE(s_board.isNull());
    const QPoint stars[] = {{3, 3}, {11, 3}, {7, 7}, {3, 11}, {11, 11}};
    for (int x = 0; x < kLines; ++x) {
        for (int y = 0; y < kLines; ++y) {
            const bool star =
                std::find(std::begin(stars), std::end(stars), QPoint(x, y)) != std::end(stars);
            // Diagonally off the crossing, where only a dot can make the wood dark.
            const int px = kOrigin + kCell * x;
            const int py = kOrigin + kCell * y;
            const bool dotted =
                isLine(px + 2, py + 2) && isLine(px - 1, py - 1) && isLine(px + 2, py - 1);
            EXPECT_EQ(dotted, star) << "intersection " << x << "," << y;
        }
    }
}

}  // namespace
