// Measures how well the brain's move order finds the moves a strong player chose, and fits a
// better one. For every quiet position of the recorded games (no threat of the other side's to
// answer), the candidates are the points the search would look at, ranked by the order's score;
// the figures are how often the move played ranks first, or within the widths the search keeps.
// The fitted order is a softmax regression of the move played on each point's shapes and level,
// for both sides; its weights are printed in the units of the hand-set point values.
//
//   quillfen_tune_move_order GAMES.sgf [MORE.sgf ...]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "adam.h"
#include "sgf_games.h"
#include "threatboard.h"

using namespace contender;

namespace {

// Per candidate: own shape counts One..Five, own level Low..Five as one-hot, then the same for
// the other side.
constexpr int SIDE_FEATURES = 8 + 8;
constexpr int ORDER_FEATURES = 2 * SIDE_FEATURES;
using Features = std::array<float, ORDER_FEATURES>;

struct Choice {
    std::vector<Features> candidates;
    std::vector<int> oldScores;
    int played = 0;  // index into candidates
};

void SideFeatures(const CThreatBoard& board, int point, int side, float* out) {
    for (int line = 0; line < 4; ++line) {
        const int s = static_cast<int>(board.ShapeAt(point, side, line));
        if (s >= 1) out[s - 1] += 1;
    }
    const int level = static_cast<int>(board.LevelAt(point, side));
    if (level >= 1) out[8 + level - 1] = 1;
}

std::vector<Choice> ChoicesOf(const RecordedGame& game) {
    std::vector<Choice> choices;
    CThreatBoard board;
    std::vector<int> near;
    for (std::size_t i = 0; i + 1 < game.points.size(); ++i) {
        if (!board.IsEmpty(game.points[i])) break;
        board.Play(game.points[i]);
        const int me = board.ToMove(), other = 1 - me;
        if (static_cast<int>(i) + 1 < game.openingMoves) continue;
        if (board.CountAtLeast(me, Level::OpenFour) > 0 ||
            board.CountAtLeast(other, Level::FourThree) > 0) {
            continue;
        }
        board.NearPoints(near);
        Choice c;
        c.played = -1;
        for (int p : near) {
            if (p == game.points[i + 1]) c.played = static_cast<int>(c.candidates.size());
            Features f{};
            SideFeatures(board, p, me, f.data());
            SideFeatures(board, p, other, f.data() + SIDE_FEATURES);
            c.candidates.push_back(f);
            c.oldScores.push_back(board.ValueAt(p, me) * 3 / 2 + board.ValueAt(p, other));
        }
        if (c.played >= 0) choices.push_back(std::move(c));
    }
    return choices;
}

// Rank of the move played when candidates are sorted by score, ties in board order (as the
// search sorts them: the candidates come in board order).
template <typename ScoreOf>
int RankOfPlayed(const Choice& c, ScoreOf score) {
    const double mine = score(c, c.played);
    int rank = 0;
    for (int k = 0; k < static_cast<int>(c.candidates.size()); ++k) {
        const double s = score(c, k);
        if (s > mine || (s == mine && k < c.played)) ++rank;
    }
    return rank;
}

template <typename ScoreOf>
void Report(const char* name, const std::vector<Choice>& choices, ScoreOf score) {
    const std::array<int, 6> widths = {1, 4, 8, 12, 16, 30};
    std::array<int, 6> within{};
    for (const Choice& c : choices) {
        const int rank = RankOfPlayed(c, score);
        for (std::size_t w = 0; w < widths.size(); ++w) within[w] += rank < widths[w];
    }
    std::printf("%-8s", name);
    for (std::size_t w = 0; w < widths.size(); ++w) {
        const double share = 100.0 * within[w] / static_cast<double>(choices.size());
        std::printf("  top%-2d %5.1f%%", widths[w], share);
    }
    std::printf("\n");
}

double Dot(const Features& f, const std::vector<double>& w) {
    double s = 0;
    for (int i = 0; i < ORDER_FEATURES; ++i) s += f[i] * w[i];
    return s;
}

std::vector<double> Fit(const std::vector<Choice>& choices, int steps) {
    std::vector<double> w(ORDER_FEATURES);
    CAdam adam(w.size());
    std::vector<double> scores;
    for (int t = 1; t <= steps; ++t) {
        std::vector<double> grad(ORDER_FEATURES);
        double loss = 0;
        for (const Choice& c : choices) {
            scores.resize(c.candidates.size());
            double top = -1e300;
            for (std::size_t k = 0; k < c.candidates.size(); ++k) {
                scores[k] = Dot(c.candidates[k], w);
                top = std::max(top, scores[k]);
            }
            double sum = 0;
            for (double& s : scores) sum += (s = std::exp(s - top));
            loss -= std::log(scores[c.played] / sum);
            for (std::size_t k = 0; k < c.candidates.size(); ++k) {
                const double p = scores[k] / sum - (static_cast<int>(k) == c.played ? 1 : 0);
                for (int i = 0; i < ORDER_FEATURES; ++i) grad[i] += p * c.candidates[k][i];
            }
        }
        if (t % 100 == 0) std::fprintf(stderr, "step %d loss %.4f\n", t, loss / choices.size());
        for (double& g : grad) g /= static_cast<double>(choices.size());
        adam.Step(w, grad, 0.05);
    }
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s GAMES.sgf [MORE.sgf ...]\n", argv[0]);
        return 2;
    }
    std::vector<Choice> train, held;
    const int games = ForEachGame(argc, argv, [&](const RecordedGame& game, bool heldOut) {
        for (Choice& c : ChoicesOf(game)) (heldOut ? held : train).push_back(std::move(c));
    });
    std::printf("%d games, %zu choices to fit, %zu held out\n", games, train.size(), held.size());
    if (train.empty() || held.empty()) return 1;
    const auto old = [](const Choice& c, int k) { return static_cast<double>(c.oldScores[k]); };
    Report("playing", held, old);
    const int steps = std::getenv("TUNE_STEPS") ? std::atoi(std::getenv("TUNE_STEPS")) : 600;
    const std::vector<double> w = Fit(train, steps);
    const auto fitted = [&](const Choice& c, int k) { return Dot(c.candidates[k], w); };
    Report("fitted", held, fitted);
    Report("(train)", train, fitted);
    // In the units of the playing order: one open four of one's own is worth 120 + 150.
    std::printf("weights (own shapes One..Five, own levels Low..Five, then the other side's):\n");
    for (int i = 0; i < ORDER_FEATURES; ++i) {
        std::printf("%7.2f%s", w[i], (i + 1) % 8 == 0 ? "\n" : ",");
    }
    return 0;
}
