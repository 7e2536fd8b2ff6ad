// The score the search reads, kept stone by stone by the board, against the same terms counted
// afresh by a scan and weighed with the playing weights.
#include "evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace contender {
namespace {

int WeighedScan(const CThreatBoard& board) {
    const EvalFeatures f = CollectFeatures(board);
    int value = 0;
    for (int i = 0; i < EVAL_FEATURES; ++i) value += f[i] * PlayingWeight(i);
    return value;
}

TEST(Evaluation, KeptStoneByStoneItEqualsTheWeighedCountsOfAScan) {
    std::mt19937 rng(29);
    for (int game = 0; game < 6; ++game) {
        CThreatBoard board;
        for (int step = 0; step < 90; ++step) {
            int p;
            do {
                p = PointAt(static_cast<int>(rng() % SIZE), static_cast<int>(rng() % SIZE));
            } while (!board.IsEmpty(p) || (board.Stones() > 0 && !board.Near(p) && rng() % 4 != 0));
            board.Play(p);
            ASSERT_EQ(Evaluate(board), WeighedScan(board)) << "game " << game << " step " << step;
            // The same stones with the other side to move: each side's shapes weigh differently.
            board.Pass();
            ASSERT_EQ(Evaluate(board), WeighedScan(board)) << "game " << game << " step " << step;
            board.UndoPass();
        }
        while (board.Stones() > 0) {
            board.Undo();
            ASSERT_EQ(Evaluate(board), WeighedScan(board)) << "game " << game;
        }
    }
}

TEST(Evaluation, ACombinationOfShapesIsTheSameInAnyOrderAndDiffersOtherwise) {
    // Every way of giving four lines a shape: the id must not depend on which line holds which
    // shape, and shapes that differ as a collection must not share an id.
    std::set<std::array<Shape, 4>> collections;
    std::array<std::array<Shape, 4>, COMBOS> firstOfId{};
    std::array<bool, COMBOS> seen{};
    for (int index = 0; index < SHAPES * SHAPES * SHAPES * SHAPES; ++index) {
        std::array<Shape, 4> shapes{};
        for (int line = 0, rest = index; line < 4; ++line, rest /= SHAPES) {
            shapes[line] = static_cast<Shape>(rest % SHAPES);
        }
        const int id = ComboOf(shapes);
        ASSERT_GE(id, 0);
        ASSERT_LT(id, COMBOS);
        std::array<Shape, 4> sorted = shapes;
        std::sort(sorted.begin(), sorted.end());
        collections.insert(sorted);
        if (!seen[id]) {
            seen[id] = true;
            firstOfId[id] = sorted;
        }
        EXPECT_EQ(firstOfId[id], sorted) << "index " << index;
    }
    EXPECT_EQ(collections.size(), static_cast<std::size_t>(COMBOS));
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));
}

}  // namespace
}  // namespace contender
