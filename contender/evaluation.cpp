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

// Fitted by bench/tune_evaluation.cpp to the results of 600 games Rapfi played against itself at
// 0.1 s a move from random openings (bench/sparring_selfplay.sh), starting from hand-set weights.
// What the games taught: points where the side to move would make an open three or a four are
// worth twice the hand-set value, the other side's far less (the side to move answers them
// first), and the tempo is small once the threats are counted. Open fours and fives keep their
// hand-set worth: the search settles such positions itself and never scores them here.
const EvalWeights PLAYING_WEIGHTS = {
    58,                                   // tempo
    -4, 5, 7, 3, 81, 85, 120, 500,        // own shapes One..Five
    4, -4, -2, -32, -23, -69, -120, -500, // other shapes
    22, 8, 89, 12, 173, 150,              // own levels Three..OpenFour
    5, -33, -51, -19, -150, 30,           // other levels
    506,                                  // unanswerable double three
};

}  // namespace contender
