// The hit test: which intersection a client pixel reaches, if any.
#include <gtest/gtest.h>

#include <optional>

#include "game/boardgeometry.h"

namespace {

constexpr BoardGeometry WINDOW{30, 30, 40, 40};

struct HitCase {
    int px, py;
    std::optional<CellPos> cell;
};

class PixelToCellTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(PixelToCellTest, MapsPixelToIntersectionInReach) {
    const HitCase& c = GetParam();
    CellPos cell{-7, -7};
    const bool hit = PixelToCellAt(WINDOW, c.px, c.py, cell);
    ASSERT_EQ(hit, c.cell.has_value()) << "(" << c.px << ", " << c.py << ")";
    if (hit) {
        EXPECT_EQ(cell, *c.cell) << "(" << c.px << ", " << c.py << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PixelToCellTest,
    ::testing::Values(
        HitCase{30, 30, CellPos{0, 0}}, HitCase{310, 311, CellPos{7, 7}},
        HitCase{340, 325, CellPos{8, 7}},
        // Halfway between two intersections: the left one on a row, the upper one on a column.
        HitCase{50, 30, CellPos{0, 0}}, HitCase{51, 30, CellPos{1, 0}},
        HitCase{30, 50, CellPos{0, 0}}, HitCase{30, 51, CellPos{0, 1}},
        // Reach is the truncated distance: 20.5 still counts, 21 does not.
        HitCase{10, 30, CellPos{0, 0}}, HitCase{9, 30, std::nullopt}, HitCase{5, 5, std::nullopt},
        HitCase{45, 44, CellPos{0, 0}}, HitCase{46, 45, std::nullopt},
        HitCase{604, 604, CellPos{14, 14}}, HitCase{605, 605, std::nullopt},
        // In reach of column or row 15, which does not exist.
        HitCase{620, 310, std::nullopt}, HitCase{310, 620, std::nullopt},
        HitCase{611, 590, std::nullopt},
        // Left of or above the window.
        HitCase{-10, 30, std::nullopt}, HitCase{30, -30, std::nullopt},
        // Far away, and the button strip.
        HitCase{750, 200, std::nullopt}, HitCase{100000, -100000, std::nullopt}));

TEST(PixelToCell, EveryIntersectionMapsToItself) {
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            CellPos cell;
            ASSERT_TRUE(PixelToCellAt(WINDOW, 30 + 40 * x, 30 + 40 * y, cell));
            EXPECT_EQ(cell, CellPos(x, y));
        }
    }
}

}  // namespace
