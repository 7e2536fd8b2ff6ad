/*
 * Scores a position in two ways that have to agree. Evaluate adds the board's running sums of
 * shape and combination worth to the tempo, level and double three terms, while CollectFeatures
 * rescans the empty points and returns the same terms as unweighted counts. Weighting those counts
 * with PlayingWeight gives Evaluate's sum, so a term changed in one must change in the other. Both
 * rely on the ids from ComboOf, which also index the combination weights.
 */
#include "evaluation.h"

#include <algorithm>

namespace contender {

namespace {

// Every way of giving four lines a shape, as digits of base 9.
constexpr int ARRANGEMENTS = SHAPES * SHAPES * SHAPES * SHAPES;

// A combination's id from its shapes sorted from weakest to strongest, as digits of base 9.
std::array<std::int16_t, ARRANGEMENTS> NumberCombos() {
    std::array<std::int16_t, ARRANGEMENTS> ids{};
    // Slots whose digits do not ascend keep -1, so a lookup has to sort its shapes first.
    ids.fill(-1);
    std::int16_t next = 0;
    for (int a = 0; a < SHAPES; ++a)
        for (int b = a; b < SHAPES; ++b)
            for (int c = b; c < SHAPES; ++c)
                for (int d = c; d < SHAPES; ++d)
                    ids[((a * SHAPES + b) * SHAPES + c) * SHAPES + d] = next++;
    return ids;
}

}  // namespace

int ComboOf(const std::array<Shape, 4>& shapes) {
    // Built on first use: the board's own tables, made while the program starts, need it.
    static const auto ids = NumberCombos();
    // Two, None, One, None sorts to 0, 0, 1, 2, which is slot 11 and holds id 10.
    std::array<int, 4> sorted{};
    for (int i = 0; i < 4; ++i) sorted[i] = static_cast<int>(shapes[i]);
    std::sort(sorted.begin(), sorted.end());
    return ids[((sorted[0] * SHAPES + sorted[1]) * SHAPES + sorted[2]) * SHAPES + sorted[3]];
}

int PlayingWeight(int feature) {
    if (feature < BASE_FEATURES) return PLAYING_WEIGHTS[feature];
    // BASE_FEATURES is 30, so feature 30 is combination 0 for the side to move and feature 525 is
    // combination 0 for the other side.
    const int combo = feature - BASE_FEATURES;
    return combo < COMBOS ? COMBO_WEIGHTS[0][combo] : COMBO_WEIGHTS[1][combo - COMBOS];
}

EvalFeatures CollectFeatures(const CThreatBoard& board) {
    const int me = board.ToMove();
    const int other = 1 - me;
    EvalFeatures f{};
    f[TEMPO_FEATURE] = 1;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const int p = PointAt(x, y);
            // An occupied point still holds the shapes from when its stone went down, and the
            // board's sums leave it out too.
            if (!board.IsEmpty(p)) continue;
            std::array<Shape, 4> own{}, theirs{};
            for (int line = 0; line < 4; ++line) {
                own[line] = board.ShapeAt(p, me, line);
                theirs[line] = board.ShapeAt(p, other, line);
                if (own[line] != Shape::None) ++f[OwnShapeFeature(own[line])];
                if (theirs[line] != Shape::None) ++f[OtherShapeFeature(theirs[line])];
            }
            // A point without a shape on any line counts as well, as combination 0.
            ++f[OwnComboFeature(ComboOf(own))];
            ++f[OtherComboFeature(ComboOf(theirs))];
        }
    }
    // Points at Level::Five get no level term; only their shapes and combinations count.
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
    // A single point where the other side would make a four or better cancels the bonus.
    if (board.CountAtLevel(me, Level::DoubleThree) > 0 &&
        board.CountAtLeast(other, Level::Four) == 0) {
        value += w[DOUBLE_THREE_FEATURE];
    }
    return value;
}


}  // namespace contender
