// The moves chosen over the whole benchmark suite, at both depths the game uses. Any change in
// play (evaluation, ordering, search, hashing) changes this list; update it only on purpose.
#include <gtest/gtest.h>

#include <string>

#include "boardfixture.h"
#include "eveluation.h"
#include "movegenerator.h"
#include "negascout_tt_hh.h"
#include "positions.h"
#include "random.h"

namespace {

std::string ChosenMoves(int depth) {
    UseFixedClock();
    CNegaScout_TT_HH engine;
    auto* generator = new CMoveGenerator;
    engine.AttachGenerator(generator);
    engine.AttachEvaluator(new CEveluation);
    engine.SetDepthLimit(depth);
    std::string moves;
    for (const BenchPosition& p : BenchPositions()) {
        Board board = p.board;
        generator->ClearScores();
        if (engine.FindBestMove(board.data(), 0)) {
            moves +=
                std::to_string(engine.m_bestMove.x) + "," + std::to_string(engine.m_bestMove.y);
        } else {
            moves += "-";
        }
        moves += " ";
    }
    SetRandomClock(nullptr);
    return moves;
}

TEST(PlaySignature, DepthOne) {
    EXPECT_EQ(ChosenMoves(1),
              "6,6 6,6 7,6 7,9 8,6 6,6 6,7 7,6 6,7 6,8 9,9 6,7 8,6 "
              "8,6 8,6 3,9 10,4 8,8 7,6 6,7 7,5 6,7 8,8 8,7 10,7 7,8 "
              "5,10 7,10 1,9 8,8 7,9 7,8 6,7 9,8 7,8 9,7 12,5 6,4 11,3 "
              "4,6 7,7 7,7 7,7 7,7 7,7 7,7 7,7 7,7 6,6 8,6 8,6 4,7 ");
}

TEST(PlaySignature, DepthTwo) {
    EXPECT_EQ(ChosenMoves(2),
              "6,6 6,6 5,7 7,9 8,6 6,6 3,5 7,6 8,7 6,8 9,9 6,7 5,9 "
              "5,9 8,6 3,9 10,4 8,8 7,6 6,7 3,5 8,8 8,8 8,7 10,7 7,8 "
              "5,10 7,10 1,9 8,8 7,9 7,8 6,7 9,8 7,8 9,7 12,5 6,4 11,3 "
              "4,6 7,7 7,7 7,7 7,7 7,7 7,7 7,7 7,7 6,6 8,6 8,7 4,7 ");
}

}  // namespace
