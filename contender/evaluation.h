// The static score of a position, for the side to move: a weighted sum of what both sides could
// make on the empty points (line shapes, their combinations on one point, and whole-point threat
// levels), a tempo for the side to move and a bonus for a double three nobody can answer. The
// board keeps the points' weighted worth stone by stone and counts the levels, so the score is a
// handful of additions; the tuning tool in bench/ reads the same terms as plain counts.
#pragma once

#include <array>
#include <cstdint>

#include "threatboard.h"

namespace contender {

// Shapes One..Five and levels Three..OpenFour, for the side to move and for the other side.
inline constexpr int EVAL_SHAPES = 8;
inline constexpr int EVAL_LEVELS = 6;
inline constexpr Level FIRST_EVAL_LEVEL = Level::Three;
inline constexpr int BASE_FEATURES = 1 + 2 * EVAL_SHAPES + 2 * EVAL_LEVELS + 1;
// A point is also scored by its four lines' shapes taken together, in any order: two twos that
// cross on one point prepare two threes at once, which the same twos apart do not. There are as
// many such combinations as ways to pick four of the nine shapes with repeats.
inline constexpr int COMBOS = 495;
inline constexpr int EVAL_FEATURES = BASE_FEATURES + 2 * COMBOS;

// Feature order: the tempo (always 1), the side to move's shapes One..Five, the other side's,
// the side to move's levels Three..OpenFour, the other side's, and the unanswerable double three
// (1 when the side to move has one and the other side no four to reply with); then how many
// empty points hold each combination of shapes for the side to move, and for the other side.
using EvalFeatures = std::array<int, EVAL_FEATURES>;
using EvalWeights = std::array<int, BASE_FEATURES>;

inline constexpr int TEMPO_FEATURE = 0;
inline constexpr int OwnShapeFeature(Shape s) { return static_cast<int>(s); }
inline constexpr int OtherShapeFeature(Shape s) { return EVAL_SHAPES + static_cast<int>(s); }
inline constexpr int OwnLevelFeature(Level l) {
    return 1 + 2 * EVAL_SHAPES + static_cast<int>(l) - static_cast<int>(FIRST_EVAL_LEVEL);
}
inline constexpr int OtherLevelFeature(Level l) { return OwnLevelFeature(l) + EVAL_LEVELS; }
inline constexpr int DOUBLE_THREE_FEATURE = BASE_FEATURES - 1;
inline constexpr int OwnComboFeature(int combo) { return BASE_FEATURES + combo; }
inline constexpr int OtherComboFeature(int combo) { return BASE_FEATURES + COMBOS + combo; }

// The combination of a point's four line shapes, 0..COMBOS-1, the same in any order.
int ComboOf(const std::array<Shape, 4>& shapes);

// Worth of each combination to the side to move [0] and to the other side [1], on top of its
// shapes' own worth: printed by bench/tune_evaluation.cpp into comboweights.cpp.
extern const std::array<std::array<std::int16_t, COMBOS>, 2> COMBO_WEIGHTS;

// The playing weight of any feature, combinations included.
int PlayingWeight(int feature);

// The terms as counts, found by a scan of the board: for fitting and checking, not for the search.
EvalFeatures CollectFeatures(const CThreatBoard& board);
// The score with the playing weights, from what the board keeps.
int Evaluate(const CThreatBoard& board);


// Fitted by bench/tune_evaluation.cpp, together with the combinations' worth, to the results of
// 3000 games Rapfi played against itself at 0.1 s a move from random openings
// (bench/sparring_selfplay.sh), starting from hand-set weights and with the combinations at none.
// What the games taught: points where the side to move would make an open three or a four are
// worth about twice the hand-set value, the other side's far less (the side to move answers them
// first), and the tempo is small once the threats are counted. Open fours and fives keep their
// hand-set worth: the search settles such positions itself and never scores them here.
// The brain plays every other weight, and the combinations, at a fifth of the fitted size (the
// base weights rounded, the combinations toward zero), since smaller weights won in play. At 1 s
// a move a third beat the fitted size 57 % (17 openings won both ways to 4; a half and seven
// tenths gained a little less), a fifth beat a third 54.8 % (16 to 9), and an eighth lost to a
// fifth (8 to 17). Why is not known: with the fitted weights, neither the search's margins made
// three times as wide nor the open fours and fives made three times as large did what a third
// did, though together they are what a third of the weights amounts to; and with a fifth, the
// margins made twice as wide again (5 to 8) or no static cut near the leaves (2 to 9) lost.
inline constexpr EvalWeights PLAYING_WEIGHTS = {
    10,                                   // tempo
    0, 0, 6, 3, 17, 21, 120, 500,         // own shapes One..Five
    0, -1, -3, -6, -4, -15, -120, -500,   // other shapes
    3, 2, 16, 3, 39, 150,                 // own levels Three..OpenFour
    2, -7, -10, -5, -30, 30,              // other levels
    102,                                  // unanswerable double three
};

// The weights the search plays with. A tuning build of the brain (CONTENDER_TUNABLE_WEIGHTS)
// takes them from its environment instead, so that bench/sparring_spsa.py can try weights in
// play without a build for each; the brain itself knows only PLAYING_WEIGHTS.
#ifdef CONTENDER_TUNABLE_WEIGHTS
const EvalWeights& ActiveWeights();
// Percent of the combinations' worth (COMBO_WEIGHTS) that the search counts.
int ActiveComboPercent();
#else
inline const EvalWeights& ActiveWeights() { return PLAYING_WEIGHTS; }
inline int ActiveComboPercent() { return 100; }
#endif

}  // namespace contender
