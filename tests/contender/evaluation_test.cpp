// The score the search reads, kept stone by stone by the board, against the same terms counted
// afresh by a scan and weighed with the playing weights.
#include "evaluation.h"

#include <gtest/gtest.h>

#include <random>

namespace contender {
namespace {

int WeighedScan(const CThreatBoard& board) {
    const EvalFeatures f = CollectFeatures(board);
    int value = 0;
    for (int i = 0; i < EVAL_FEATURES; ++i) value += f[i] * PLAYING_WEIGHTS[i];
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

}  // namespace
}  // namespace contender
