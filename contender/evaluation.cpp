#include "evaluation.h"

namespace contender {

EvalFeatures CollectFeatures(const CThreatBoard& board) {
    const int me = board.ToMove();
    const int other = 1 - me;
    EvalFeatures f{};
    f[TEMPO_FEATURE] = 1;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const int p = PointAt(x, y);
            if (!board.IsEmpty(p)) continue;
            for (int line = 0; line < 4; ++line) {
                const Shape own = board.ShapeAt(p, me, line), theirs = board.ShapeAt(p, other, line);
                if (own != Shape::None) ++f[OwnShapeFeature(own)];
                if (theirs != Shape::None) ++f[OtherShapeFeature(theirs)];
            }
        }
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

int Evaluate(const CThreatBoard& board) {
    const int me = board.ToMove();
    const int other = 1 - me;
    const EvalWeights& w = PLAYING_WEIGHTS;
    int value = w[TEMPO_FEATURE] + board.ShapeWorth(me, true) + board.ShapeWorth(other, false);
    for (int l = static_cast<int>(FIRST_EVAL_LEVEL); l <= static_cast<int>(Level::OpenFour); ++l) {
        value += w[OwnLevelFeature(static_cast<Level>(l))] *
                     board.CountAtLevel(me, static_cast<Level>(l)) +
                 w[OtherLevelFeature(static_cast<Level>(l))] *
                     board.CountAtLevel(other, static_cast<Level>(l));
    }
    if (board.CountAtLevel(me, Level::DoubleThree) > 0 &&
        board.CountAtLeast(other, Level::Four) == 0) {
        value += w[DOUBLE_THREE_FEATURE];
    }
    return value;
}


}  // namespace contender
