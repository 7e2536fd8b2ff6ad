/*
 * Scores a position for the side to move in two parallel ways: Evaluate sums worths and level
 * counts the board already keeps, while CollectFeatures scans every point and returns the same
 * kinds of terms as unweighted counts. ComboOf gives both sides' shape combinations their index,
 * and PlayingWeight maps any feature index to its weight. In a tunable build the base weights and
 * the combinations' percent are read from the environment once, at first use. A term changed in
 * one of the two ways has to change in the other, or fitted weights no longer describe what is
 * played.
 */
#include "evaluation.h"

#include <algorithm>

#ifdef CONTENDER_TUNABLE_WEIGHTS
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#endif

namespace contender {

namespace {

// Every way of giving four lines a shape, as digits of base 9.
constexpr int ARRANGEMENTS = SHAPES * SHAPES * SHAPES * SHAPES;

// A combination's id from its shapes sorted from weakest to strongest, as digits of base 9.
std::array<std::int16_t, ARRANGEMENTS> NumberCombos() {
    std::array<std::int16_t, ARRANGEMENTS> ids{};
    // Only sorted digit orders get an id; the rest keep -1, so a lookup has to sort first.
    ids.fill(-1);
    std::int16_t next = 0;
    // Ids run in dictionary order of the sorted shapes: 0,0,0,8 gets 8, and the next, 0,0,1,1,
    // stored at index 10, gets 9. COMBO_WEIGHTS is indexed by these ids, so another loop order
    // would mismatch it.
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
    std::array<int, 4> sorted{};
    for (int i = 0; i < 4; ++i) sorted[i] = static_cast<int>(shapes[i]);
    std::sort(sorted.begin(), sorted.end());
    return ids[((sorted[0] * SHAPES + sorted[1]) * SHAPES + sorted[2]) * SHAPES + sorted[3]];
}

#ifdef CONTENDER_TUNABLE_WEIGHTS
namespace {

struct TunedWeights {
    EvalWeights base = PLAYING_WEIGHTS;
    int comboPercent = 100;
};

// QUILLFEN_WEIGHTS holds the base weights in feature order and then the combinations' percent,
// as integers separated by commas. Anything else stops the brain at once: a tuner must never
// measure the shipped weights while it believes it tries its own.
TunedWeights ReadTunedWeights() {
    TunedWeights tuned;
    const char* text = std::getenv("QUILLFEN_WEIGHTS");
    if (text == nullptr) return tuned;
    std::array<int, BASE_FEATURES + 1> values{};
    const char* at = text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        char* end = nullptr;
        // strtol sets errno on overflow but never clears it, so an older error would otherwise
        // reject a good number.
        errno = 0;
        const long value = std::strtol(at, &end, 10);
        // Each number must end at a comma and the last at the end of the text, so too few or too
        // many values both fail.
        const char expected = i + 1 < values.size() ? ',' : '\0';
        if (end == at || errno != 0 || value < -30000 || value > 30000 || *end != expected) {
            std::fprintf(stderr, "QUILLFEN_WEIGHTS: %d integers separated by commas expected\n",
                         BASE_FEATURES + 1);
            std::exit(2);
        }
        values[i] = static_cast<int>(value);
        at = end + 1;
    }
    std::copy_n(values.begin(), BASE_FEATURES, tuned.base.begin());
    tuned.comboPercent = values[BASE_FEATURES];
    return tuned;
}

const TunedWeights& Tuned() {
    static const TunedWeights tuned = ReadTunedWeights();
    return tuned;
}

}  // namespace

const EvalWeights& ActiveWeights() { return Tuned().base; }
int ActiveComboPercent() { return Tuned().comboPercent; }
#endif

// Base features come first, then COMBOS entries for the side to move, then as many for the other
// side. The division drops fractions toward zero: a worth of -7 at 50 percent gives -3.
int PlayingWeight(int feature) {
    if (feature < BASE_FEATURES) return ActiveWeights()[feature];
    const int combo = feature - BASE_FEATURES;
    const int worth = combo < COMBOS ? COMBO_WEIGHTS[0][combo] : COMBO_WEIGHTS[1][combo - COMBOS];
    return worth * ActiveComboPercent() / 100;
}

EvalFeatures CollectFeatures(const CThreatBoard& board) {
    const int me = board.ToMove();
    const int other = 1 - me;
    EvalFeatures f{};
    f[TEMPO_FEATURE] = 1;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const int p = PointAt(x, y);
            if (!board.IsEmpty(p)) continue;
            std::array<Shape, 4> own{}, theirs{};
            for (int line = 0; line < 4; ++line) {
                own[line] = board.ShapeAt(p, me, line);
                theirs[line] = board.ShapeAt(p, other, line);
                // None has no feature of its own: its index would fall on the tempo for the own
                // side and on the own Five for the other.
                if (own[line] != Shape::None) ++f[OwnShapeFeature(own[line])];
                if (theirs[line] != Shape::None) ++f[OtherShapeFeature(theirs[line])];
            }
            ++f[OwnComboFeature(ComboOf(own))];
            ++f[OtherComboFeature(ComboOf(theirs))];
        }
    }
    for (int l = static_cast<int>(FIRST_EVAL_LEVEL); l <= static_cast<int>(Level::OpenFour); ++l) {
        f[OwnLevelFeature(static_cast<Level>(l))] = board.CountAtLevel(me, static_cast<Level>(l));
        f[OtherLevelFeature(static_cast<Level>(l))] =
            board.CountAtLevel(other, static_cast<Level>(l));
    }
    // Stored as 1 or 0, under the same condition by which Evaluate adds this bonus.
    f[DOUBLE_THREE_FEATURE] = board.CountAtLevel(me, Level::DoubleThree) > 0 &&
                              board.CountAtLeast(other, Level::Four) == 0;
    return f;
}

int Evaluate(const CThreatBoard& board) {
    const int me = board.ToMove();
    const int other = 1 - me;
    const EvalWeights& w = ActiveWeights();
    // The tempo's count is always 1, so its weight is added as it is.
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
