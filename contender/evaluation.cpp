#include "evaluation.h"

namespace contender {

EvalFeatures CollectFeatures(const CThreatBoard& board) {
    const int me = board.ToMove();
    const int other = 1 - me;
    EvalFeatures f{};
    f[TEMPO_FEATURE] = 1;
    for (int s = static_cast<int>(Shape::One); s <= static_cast<int>(Shape::Five); ++s) {
        f[OwnShapeFeature(static_cast<Shape>(s))] = board.CountOfShape(me, static_cast<Shape>(s));
        f[OtherShapeFeature(static_cast<Shape>(s))] =
            board.CountOfShape(other, static_cast<Shape>(s));
    }
    for (int l = static_cast<int>(FIRST_EVAL_LEVEL); l <= static_cast<int>(Level::OpenFour); ++l) {
        f[OwnLevelFeature(static_cast<Level>(l))] = board.CountAtLevel(me, static_cast<Level>(l));
        f[OtherLevelFeature(static_cast<Level>(l))] =
            board.CountAtLevel(other, static_cast<Level>(l));
    }
    f[DOUBLE_THREE_FEATURE] = board.CountAtLevel(me, Level::DoubleThree) > 0 &&
                              board.CountAtLeast(other, Level::Four) == 0;
    return f;
}

int Evaluate(const CThreatBoard& board, const EvalWeights& weights) {
    const EvalFeatures f = CollectFeatures(board);
    int value = 0;
    for (int i = 0; i < EVAL_FEATURES; ++i) value += f[i] * weights[i];
    return value;
}

// Hand-set: shapes worth 1, 4, 12, 14, 40, 50, 120 and 500 for either side, a point with two
// threats worth more than its lines (a double three 80, a four-three or open four 150), a tempo
// of 150, and the other side's open fours-to-be mostly given back (they are answered first).
const EvalWeights PLAYING_WEIGHTS = {
    150,                                 // tempo
    1, 4, 12, 14, 40, 50, 120, 500,      // own shapes One..Five
    -1, -4, -12, -14, -40, -50, -120, -500,  // other shapes
    0, 0, 80, 0, 150, 150,               // own levels Three..OpenFour
    0, 0, -80, 0, -150, 30,              // other levels
    500,                                 // unanswerable double three
};

}  // namespace contender
