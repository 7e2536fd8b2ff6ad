// Fits the brain's evaluation weights to the results of recorded games (logistic regression of
// the result on the evaluation's own counts), and prints them for contender/evaluation.h (the
// base weights) and contender/comboweights.cpp (the combinations of shapes on one point).
//
//   quillfen_tune_evaluation GAMES.sgf [MORE.sgf ...]
//
// TUNE_STEPS (3000), TUNE_PULL (1e-7) and TUNE_COMBO_PULL (1e-7) set the steps of the fit and
// how hard the base weights and the combinations are pulled toward where they started. A fit
// starts from the weights the tool was built with; fitted from the combinations at none, the
// scale below stays the one of the shapes alone.
//
// The games are c-gomoku-cli SGF records. Every position after the opening where the static
// score is what the search would use (no five or open four for the side to move, no four-three
// or more for the other side) is a sample, labelled with the final result for the side to move.
// The scale that turns a score into a winning chance is fitted for the playing weights first and
// then held, so that the new weights keep the units the search's margins are set in. One game in
// five is held out, and the losses of both weight sets on those games are printed: tuning helps
// only where the held-out loss falls.
//
// TUNE_EVALS names the message file of the games (bench/sparring_selfplay.sh writes one; then
// give a single SGF file): each position is labelled instead with the winning chance the engine
// saw there, its evaluation before the move turned into a chance by the scale that fits its
// evaluations to the results. A result says only who won in the end, and the positions of one
// game share it; a strong engine's judgement of each position is a far less noisy label.
//
// TUNE_LEAVES names instead files of leaves of the brain's own search (bench/leaf_sample.cpp),
// judged by the brain's own deeper search (bench/leaf_labels.cpp) or by Rapfi
// (bench/sparring_label_leaves.py), and no SGF file is given. Those are the positions the
// evaluation is used on in play; positions of games, which follow good moves, teach it too
// little of those after weak ones, and fits to them lost in play. A judgement turns into a
// chance by the scale that fits the judge's evaluations to game results (TUNE_ENGINE_AT, the
// value that is a 3:1 chance: 113 for Rapfi at 0.1 s a move, the default; 386 for the brain's
// 100,000-node search).
// The evaluation's own scale is held where it best fits the playing weights to these chances
// (or at TUNE_SCALE), so that the fit changes how the weights rank positions rather than how
// large they are: the search's margins are set in their units. One leaf in five, by its
// search's name, is held out.
//
// A lower held-out loss is no promise of a stronger brain; only play tells. Refitted to 8000 new
// games of Rapfi at 0.1 s, the base weights and combinations lowered the held-out loss from
// 0.501 to 0.472, and lost head to head at 1 s (2 openings won both ways, 23 lost); while the
// playing weights themselves, at a third of the fitted size, won (17 to 4), and at a fifth
// beat a third (16 to 9).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "adam.h"
#include "evaluation.h"
#include "leaf_text.h"
#include "message_evals.h"
#include "sgf_games.h"

using namespace contender;

namespace {

// A position's features that are not zero (most combinations are absent from any one board).
struct Sample {
    std::vector<std::pair<int, int>> features;  // feature, count
    double result;  // for the side to move: 1 won, 0 lost, 0.5 drawn; or the engine's chance
    int engineEval = 0;  // what the engine said of the position, for the side to move
};

using EngineEvals = std::map<std::pair<int, int>, int>;

std::vector<std::pair<int, int>> NonZero(const EvalFeatures& f) {
    std::vector<std::pair<int, int>> nonZero;
    for (int i = 0; i < EVAL_FEATURES; ++i) {
        if (f[i] != 0) nonZero.emplace_back(i, f[i]);
    }
    return nonZero;
}

bool ScoreIsUsed(const CThreatBoard& board) {
    const int me = board.ToMove();
    return board.CountAtLeast(me, Level::OpenFour) == 0 &&
           board.CountAtLeast(1 - me, Level::FourThree) == 0;
}

// evals, when given, keeps only the positions the engine judged.
std::vector<Sample> SamplesOf(const RecordedGame& game, const EngineEvals* evals) {
    std::vector<Sample> samples;
    CThreatBoard board;
    for (std::size_t i = 0; i < game.points.size(); ++i) {
        if (!board.IsEmpty(game.points[i])) break;
        board.Play(game.points[i]);
        if (static_cast<int>(i) + 1 < game.openingMoves || !ScoreIsUsed(board)) continue;
        int engineEval = 0;
        if (evals) {
            // The stone about to be placed is the (i + 2)th.
            const auto said = evals->find({game.number, static_cast<int>(i) + 2});
            if (said == evals->end()) continue;
            engineEval = said->second;
        }
        const double black = game.blackResult;
        samples.push_back({NonZero(CollectFeatures(board)),
                           board.ToMove() == 0 ? black : 1.0 - black, engineEval});
    }
    return samples;
}

double Score(const std::vector<std::pair<int, int>>& f, const std::vector<double>& w) {
    double s = 0;
    for (const auto& [i, count] : f) s += count * w[i];
    return s;
}

double Sigmoid(double x) {
    return 1.0 / (1.0 + std::exp(-x));
}

// How badly the chance p foretells the result (cross-entropy).
double Surprise(double result, double p) {
    p = std::clamp(p, 1e-9, 1 - 1e-9);
    return -(result * std::log(p) + (1 - result) * std::log(1 - p));
}

// Mean cross-entropy of the results against sigmoid(scale * score).
double Loss(const std::vector<Sample>& samples, const std::vector<double>& w, double scale) {
    double sum = 0;
    for (const Sample& s : samples) {
        sum += Surprise(s.result, Sigmoid(scale * Score(s.features, w)));
    }
    return sum / static_cast<double>(samples.size());
}

// The scale between 1e-5 and 1e-1 where loss(scale), convex in it, is least: a golden-section
// search over its logarithm.
template <typename LossOf>
double LeastLossScale(LossOf loss) {
    double lo = std::log(1e-5), hi = std::log(1e-1);
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 80; ++i) {
        const double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
        if (loss(std::exp(a)) < loss(std::exp(b))) hi = b;
        else lo = a;
    }
    return std::exp((lo + hi) / 2);
}

double FitScale(const std::vector<Sample>& samples, const std::vector<double>& w) {
    return LeastLossScale([&](double scale) { return Loss(samples, w, scale); });
}

// The engine's evaluation as a winning chance at the given scale; a forced result is certain.
double EngineChance(int engineEval, double scale) {
    if (engineEval >= MESSAGE_MATE) return 1.0;
    if (engineEval <= -MESSAGE_MATE) return 0.0;
    return Sigmoid(scale * engineEval);
}

// The scale that best turns the engine's evaluations into the results.
double FitEngineScale(const std::vector<Sample>& samples) {
    return LeastLossScale([&](double scale) {
        double sum = 0;
        for (const Sample& s : samples) {
            sum += Surprise(s.result, EngineChance(s.engineEval, scale));
        }
        return sum;
    });
}

// Adam on the whole set, with a pull toward the starting weights so that features that are
// rare in the games keep their hand-set worth; the combinations, many of them rare, have a pull
// of their own (comboPull).
std::vector<double> Fit(const std::vector<Sample>& samples, std::vector<double> w, double scale,
                        double pull, double comboPull, int steps) {
    const std::vector<double> start = w;
    CAdam adam(w.size());
    for (int t = 1; t <= steps; ++t) {
        // Large steps first, small ones to settle: a fixed rate keeps circling the minimum.
        const double rate = 0.5 * (1.0 - 0.95 * t / steps);
        std::vector<double> grad(w.size());
        for (const Sample& s : samples) {
            const double err = Sigmoid(scale * Score(s.features, w)) - s.result;
            for (const auto& [i, count] : s.features) grad[i] += err * scale * count;
        }
        for (std::size_t i = 0; i < w.size(); ++i) {
            const double toward = i < BASE_FEATURES ? pull : comboPull;
            grad[i] = grad[i] / static_cast<double>(samples.size()) +
                      2 * toward * (w[i] - start[i]);
        }
        adam.Step(w, grad, rate);
    }
    return w;
}

double Setting(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text ? std::atof(text) : fallback;
}

// Fits the weights from `playing` and prints the losses and the weights for the sources.
void PrintFit(const std::vector<Sample>& train, const std::vector<Sample>& held,
              const std::vector<double>& playing, double scale) {
    const double pull = Setting("TUNE_PULL", 1e-7);
    const double comboPull = Setting("TUNE_COMBO_PULL", 1e-7);
    const int steps = static_cast<int>(Setting("TUNE_STEPS", 3000));
    const std::vector<double> tuned = Fit(train, playing, scale, pull, comboPull, steps);
    std::printf("scale %.6f (a score of %.0f is a 3:1 chance)\n", scale, std::log(3.0) / scale);
    std::printf("loss     fitted   held out\n");
    std::printf("playing  %.5f  %.5f\n", Loss(train, playing, scale), Loss(held, playing, scale));
    std::printf("tuned    %.5f  %.5f\n", Loss(train, tuned, scale), Loss(held, tuned, scale));
    std::printf("weights:\n");
    for (int i = 0; i < BASE_FEATURES; ++i) {
        std::printf("%5ld%s", std::lround(tuned[i]), i + 1 < BASE_FEATURES ? "," : "\n");
        if (i == 0 || i == 8 || i == 16 || i == 22 || i == 28) std::printf("\n");
    }
    // The combinations as comboweights.cpp holds them: to the side to move, then to the other.
    std::printf("combinations:\n");
    for (int role = 0; role < 2; ++role) {
        std::printf("    {");
        for (int c = 0; c < COMBOS; ++c) {
            const int feature = role == 0 ? OwnComboFeature(c) : OtherComboFeature(c);
            std::printf("%ld%s", std::lround(tuned[feature]), c + 1 < COMBOS ? ", " : "},\n");
        }
    }
}

// FNV-1a: the same leaves are held out on any machine.
std::uint64_t NameHash(const char* name) {
    std::uint64_t h = 1469598103934665603u;
    for (const char* c = name; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211u;
    return h;
}

// Fits the evaluation to judged leaves (see TUNE_LEAVES above).
int FitLeaves(const char* paths) {
    std::vector<Sample> train, held;
    const double engineScale = std::log(3.0) / Setting("TUNE_ENGINE_AT", 113);
    std::string list = paths;
    for (std::size_t from = 0; from <= list.size();) {
        const std::size_t to = std::min(list.find(':', from), list.size());
        std::FILE* file = std::fopen(list.substr(from, to - from).c_str(), "r");
        from = to + 1;
        if (!file) continue;
        char name[64], cells[SIZE * SIZE + 2];
        int value = 0;
        while (std::fscanf(file, "%63s %226s %d", name, cells, &value) == 3) {
            std::array<unsigned char, SIZE * SIZE> leaf{};
            if (!CellsOfLeaf(cells, leaf)) continue;
            CThreatBoard board;
            board.SetUp(leaf);
            if (!ScoreIsUsed(board)) continue;
            const double chance = value >= JUDGED_WIN    ? 1.0
                                  : value <= -JUDGED_WIN ? 0.0
                                                         : Sigmoid(engineScale * value);
            const bool heldOut = NameHash(name) % 5 == 4;
            (heldOut ? held : train).push_back({NonZero(CollectFeatures(board)), chance, value});
        }
        std::fclose(file);
    }
    std::printf("%zu leaves to fit, %zu held out\n", train.size(), held.size());
    if (train.empty() || held.empty()) return 1;
    std::vector<double> playing(EVAL_FEATURES);
    for (int i = 0; i < EVAL_FEATURES; ++i) playing[i] = PlayingWeight(i);
    const double scale = Setting("TUNE_SCALE", FitScale(train, playing));
    PrintFit(train, held, playing, scale);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* leaves = std::getenv("TUNE_LEAVES")) return FitLeaves(leaves);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s GAMES.sgf [MORE.sgf ...]\n", argv[0]);
        return 2;
    }
    const char* evalsPath = std::getenv("TUNE_EVALS");
    const EngineEvals evals = evalsPath ? ReadMessageEvals(evalsPath) : EngineEvals{};
    if (evalsPath && argc != 2) {
        std::fprintf(stderr, "TUNE_EVALS goes with one SGF file: game numbers repeat\n");
        return 2;
    }
    std::vector<Sample> train, held;
    const int games = ForEachGame(argc, argv, [&](const RecordedGame& game, bool heldOut) {
        for (const Sample& s : SamplesOf(game, evalsPath ? &evals : nullptr)) {
            (heldOut ? held : train).push_back(s);
        }
    });
    std::printf("%d games, %zu positions to fit, %zu held out\n", games, train.size(), held.size());
    if (train.empty() || held.empty()) return 1;
    if (evalsPath) {
        const double engineScale = FitEngineScale(train);
        std::printf("%zu evaluations read; the engine's %.0f is a 3:1 chance\n", evals.size(),
                    std::log(3.0) / engineScale);
        for (auto* set : {&train, &held}) {
            for (Sample& s : *set) s.result = EngineChance(s.engineEval, engineScale);
        }
    }

    std::vector<double> playing(EVAL_FEATURES);
    for (int i = 0; i < EVAL_FEATURES; ++i) playing[i] = PlayingWeight(i);
    const double scale = FitScale(train, playing);
    PrintFit(train, held, playing, scale);
    return 0;
}
