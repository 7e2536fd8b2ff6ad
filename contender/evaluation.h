// The static score of a position, for the side to move: a weighted sum of what both sides could
// make on the empty points (line shapes and whole-point threat levels), a tempo for the side to
// move and a bonus for a double three nobody can answer. The board keeps the shapes' weighted
// sums stone by stone and counts the levels, so the score is a handful of additions; the tuning
// tool in bench/ reads the same terms as plain counts.
#pragma once

#include <array>

#include "threatboard.h"

namespace contender {

// Shapes One..Five and levels Three..OpenFour, for the side to move and for the other side.
inline constexpr int EVAL_SHAPES = 8;
inline constexpr int EVAL_LEVELS = 6;
inline constexpr Level FIRST_EVAL_LEVEL = Level::Three;
inline constexpr int EVAL_FEATURES = 1 + 2 * EVAL_SHAPES + 2 * EVAL_LEVELS + 1;

// Feature order: the tempo (always 1), the side to move's shapes One..Five, the other side's,
// the side to move's levels Three..OpenFour, the other side's, and the unanswerable double three
// (1 when the side to move has one and the other side no four to reply with).
using EvalFeatures = std::array<int, EVAL_FEATURES>;
using EvalWeights = std::array<int, EVAL_FEATURES>;

inline constexpr int TEMPO_FEATURE = 0;
inline constexpr int OwnShapeFeature(Shape s) { return static_cast<int>(s); }
inline constexpr int OtherShapeFeature(Shape s) { return EVAL_SHAPES + static_cast<int>(s); }
inline constexpr int OwnLevelFeature(Level l) {
    return 1 + 2 * EVAL_SHAPES + static_cast<int>(l) - static_cast<int>(FIRST_EVAL_LEVEL);
}
inline constexpr int OtherLevelFeature(Level l) { return OwnLevelFeature(l) + EVAL_LEVELS; }
inline constexpr int DOUBLE_THREE_FEATURE = EVAL_FEATURES - 1;

// The terms as counts, found by a scan of the board: for fitting and checking, not for the search.
EvalFeatures CollectFeatures(const CThreatBoard& board);
// The score with the playing weights, from what the board keeps.
int Evaluate(const CThreatBoard& board);


// Fitted by bench/tune_evaluation.cpp to the results of 600 games Rapfi played against itself at
// 0.1 s a move from random openings (bench/sparring_selfplay.sh), starting from hand-set weights.
// What the games taught: points where the side to move would make an open three or a four are
// worth twice the hand-set value, the other side's far less (the side to move answers them
// first), and the tempo is small once the threats are counted. Open fours and fives keep their
// hand-set worth: the search settles such positions itself and never scores them here.
inline constexpr EvalWeights PLAYING_WEIGHTS = {
    58,                                   // tempo
    -4, 5, 7, 3, 81, 85, 120, 500,        // own shapes One..Five
    4, -4, -2, -32, -23, -69, -120, -500, // other shapes
    22, 8, 89, 12, 173, 150,              // own levels Three..OpenFour
    5, -33, -51, -19, -150, 30,           // other levels
    506,                                  // unanswerable double three
};

}  // namespace contender
