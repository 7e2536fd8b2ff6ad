// Search speed on the middle-game suite: nodes, time and nodes per second for every position at
// the depths asked for (default 4 and 5), then a summary per depth.
//
//   quillfen_search_speed [--only NAME] [DEPTH ...]
//
// Times are the process's processor time, which a loaded machine disturbs less than the wall
// clock. The last line of each depth is a signature of the chosen moves and node counts: two
// builds that print the same signature searched the same trees.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "cpu_measure.h"
#include "eveluation.h"
#include "movegenerator.h"
#include "negascout_tt_hh.h"
#include "positions.h"
#include "random.h"

namespace {

std::int64_t FixedSeconds() {
    return 1700000000;
}

void RunDepth(int depth, const std::string& only) {
    // One engine per depth, as a game keeps one engine for all its moves.
    CNegaScout_TT_HH engine;
    auto* generator = new CMoveGenerator;
    engine.AttachGenerator(generator);
    engine.AttachEvaluator(new CEveluation);
    engine.SetDepthLimit(depth);

    std::printf("depth %d\n%-10s %6s %12s %10s %10s\n", depth, "position", "move", "nodes",
                "cpu ms", "knodes/s");
    std::uint64_t totalNodes = 0;
    double totalSeconds = 0;
    std::vector<double> seconds;
    std::uint64_t signature = 1469598103934665603u;
    for (const BenchPosition& p : BenchMidgamePositions()) {
        if (!only.empty() && p.name != only) continue;
        auto board = p.board;
        generator->ClearScores();
        const double start = CpuSeconds();
        const bool moved = engine.FindBestMove(board.data(), 0);
        const double spent = CpuSeconds() - start;
        const std::string move =
            moved ? std::to_string(engine.m_bestMove.x) + "," + std::to_string(engine.m_bestMove.y)
                  : "-";
        std::printf("%-10s %6s %12lld %10.1f %10.0f\n", p.name.c_str(), move.c_str(),
                    static_cast<long long>(engine.m_nNodes), 1e3 * spent,
                    static_cast<double>(engine.m_nNodes) / spent / 1e3);
        totalNodes += engine.m_nNodes;
        totalSeconds += spent;
        seconds.push_back(spent);
        for (std::uint64_t v : {std::uint64_t{engine.m_bestMove.x},
                                std::uint64_t{engine.m_bestMove.y}, engine.m_nNodes}) {
            signature = (signature ^ v) * 1099511628211u;
        }
    }
    if (seconds.empty()) return;
    std::printf(
        "depth %d: %lld nodes in %.2f s = %.0f knodes/s; per move median %.3f s, max %.3f s; "
        "signature %016llx\n\n",
        depth, static_cast<long long>(totalNodes), totalSeconds,
        static_cast<double>(totalNodes) / totalSeconds / 1e3, Median(seconds),
        *std::max_element(seconds.begin(), seconds.end()),
        static_cast<unsigned long long>(signature));
}

}  // namespace

int main(int argc, char** argv) {
    std::string only;
    std::vector<int> depths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else {
            const int depth = std::atoi(arg.c_str());
            if (depth < 1 || depth > MAX_SEARCH_DEPTH) {
                std::fprintf(stderr, "usage: %s [--only NAME] [DEPTH 1..%d ...]\n", argv[0],
                             MAX_SEARCH_DEPTH);
                return 2;
            }
            depths.push_back(depth);
        }
    }
    if (depths.empty()) depths = {4, 5};
    SetRandomClock(&FixedSeconds);
    for (int depth : depths) RunDepth(depth, only);
    return 0;
}
