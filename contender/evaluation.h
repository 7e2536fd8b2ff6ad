// The static score of a position, for the side to move: a weighted sum of what both sides could
// make on the empty points (line shapes and whole-point threat levels), a tempo for the side to
// move and a bonus for a double three nobody can answer. Every term is a count the board keeps,
// so the score is a short dot product, and the same counts feed the tuning tool in bench/.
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

EvalFeatures CollectFeatures(const CThreatBoard& board);
int Evaluate(const CThreatBoard& board, const EvalWeights& weights);

// The weights the brain plays with.
extern const EvalWeights PLAYING_WEIGHTS;

}  // namespace contender
