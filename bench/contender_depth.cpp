// How deep the clocked brain's search gets for its nodes on the middle-game suite: for every
// position the nodes each depth took, then per depth the median nodes and how many times the
// depth before it cost (the effective branching factor), and the moves chosen.
//
//   quillfen_contender_depth [NODES]     (default 2 000 000 nodes a position)
//
// A node limit, not a clock, ends each search, so two runs of one build search the same trees on
// any machine; the last line is a signature of the moves and node counts to tell builds apart.
// Time per position is printed too, as processor time.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "contendersearch.h"
#include "cpu_measure.h"
#include "positions.h"

int main(int argc, char** argv) {
    const std::uint64_t limit = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 2'000'000;
    std::map<int, std::vector<double>> nodesAtDepth;
    std::map<int, std::vector<double>> growthAtDepth;
    std::vector<double> deepest;
    std::uint64_t signature = 1469598103934665603u;
    double totalSeconds = 0;
    std::uint64_t totalNodes = 0;
    std::printf("%-10s %6s %6s %12s %8s  nodes per depth\n", "position", "move", "depth", "nodes",
                "cpu ms");
    for (const BenchPosition& p : BenchMidgamePositions()) {
        std::array<unsigned char, contender::SIZE * contender::SIZE> cells{};
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = p.board[i];
        // A fresh searcher per position: no table carried over from another game.
        contender::CContenderSearch search;
        contender::ThinkLimits limits;
        limits.maxNodes = limit;
        std::vector<std::uint64_t> perDepth;
        const double start = CpuSeconds();
        const contender::ThinkReport report =
            search.Think(cells, limits, [&](const contender::ThinkReport& r) {
                if (r.depth > 0 && r.depth == static_cast<int>(perDepth.size()) + 1 &&
                    std::string(r.reason) != "cut") {
                    perDepth.push_back(r.nodes);
                }
            });
        const double seconds = CpuSeconds() - start;
        totalSeconds += seconds;
        totalNodes += report.nodes;
        std::printf("%-10s %3d,%-2d %6zu %12llu %8.0f ", p.name.c_str(), report.move.x,
                    report.move.y, perDepth.size(), static_cast<unsigned long long>(report.nodes),
                    seconds * 1000);
        for (std::size_t d = 0; d < perDepth.size(); ++d) {
            const auto nodes = static_cast<double>(perDepth[d]);
            std::printf(" %llu", static_cast<unsigned long long>(perDepth[d]));
            nodesAtDepth[static_cast<int>(d) + 1].push_back(nodes);
            if (d > 0 && perDepth[d - 1] > 0) {
                growthAtDepth[static_cast<int>(d) + 1].push_back(
                    nodes / static_cast<double>(perDepth[d - 1]));
            }
        }
        std::printf(" (%s)\n", report.reason);
        deepest.push_back(static_cast<double>(perDepth.size()));
        for (std::uint64_t v : {static_cast<std::uint64_t>(report.move.x * 15 + report.move.y),
                                static_cast<std::uint64_t>(report.nodes)}) {
            signature = (signature ^ v) * 1099511628211u;
        }
    }
    std::printf("\n%5s %9s %14s %12s\n", "depth", "positions", "median nodes", "median growth");
    for (const auto& [depth, nodes] : nodesAtDepth) {
        std::printf("%5d %9zu %14.0f %12.2f\n", depth, nodes.size(), Median(nodes),
                    Median(growthAtDepth[depth]));
    }
    std::printf("median depth finished %.1f; %.0f knodes/s; signature %016llx\n",
                Median(deepest), totalSeconds > 0 ? totalNodes / totalSeconds / 1000 : 0,
                static_cast<unsigned long long>(signature));
    return 0;
}
