// Speed of the computer player: one evaluation, one generation, whole searches at the depths
// the game uses over the fixed suite of positions, and the middle-game suite at depths 4 and 5.
#include <benchmark/benchmark.h>

#include "eveluation.h"
#include "movegenerator.h"
#include "negascout_tt_hh.h"
#include "positions.h"
#include "random.h"

namespace {

std::int64_t FixedSeconds() {
    return 1700000000;
}

void BM_Evaluate(benchmark::State& state) {
    const int stones = static_cast<int>(state.range(0));
    auto board = BenchBoard(stones, 7);
    if (stones == 0) board.fill(NOSTONE);
    CEveluation evaluator;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluator.Evaluate(board.data(), 0));
    }
}
BENCHMARK(BM_Evaluate)->Arg(0)->Arg(20)->Arg(60);

void BM_GenerateMoves(benchmark::State& state) {
    const auto board = BenchBoard(static_cast<int>(state.range(0)), 7);
    CMoveGenerator generator;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.GenerateMoves(board.data(), 2));
    }
}
BENCHMARK(BM_GenerateMoves)->Arg(2)->Arg(20)->Arg(60);

// One search per position of the suite, as the game asks for it: a fresh board copy, scores
// cleared, code 0 to move. The engine is built once (building it draws keys and maps 32 MiB).
void BM_FindBestMove(benchmark::State& state, int depth, std::size_t index) {
    SetRandomClock(&FixedSeconds);
    CNegaScout_TT_HH engine;
    auto* generator = new CMoveGenerator;
    engine.AttachGenerator(generator);
    engine.AttachEvaluator(new CEveluation);
    engine.SetDepthLimit(depth);
    const auto& position = BenchPositions()[index];
    for (auto _ : state) {
        auto board = position.board;
        generator->ClearScores();
        benchmark::DoNotOptimize(engine.FindBestMove(board.data(), 0));
    }
    SetRandomClock(nullptr);
}

// The whole middle-game suite at depth 4 or 5, one engine for all of it as a game keeps one:
// nodes per second over the suite (quillfen_search_speed prints the figures per position).
void BM_SearchMidgame(benchmark::State& state) {
    SetRandomClock(&FixedSeconds);
    CNegaScout_TT_HH engine;
    auto* generator = new CMoveGenerator;
    engine.AttachGenerator(generator);
    engine.AttachEvaluator(new CEveluation);
    engine.SetDepthLimit(static_cast<int>(state.range(0)));
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        for (const BenchPosition& p : BenchMidgamePositions()) {
            auto board = p.board;
            generator->ClearScores();
            benchmark::DoNotOptimize(engine.FindBestMove(board.data(), 0));
            nodes += engine.m_nNodes;
        }
    }
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    SetRandomClock(nullptr);
}
BENCHMARK(BM_SearchMidgame)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

const bool g_registered = [] {
    for (int depth = 1; depth <= 2; ++depth) {
        for (std::size_t i = 0; i < BenchPositions().size(); ++i) {
            const auto& p = BenchPositions()[i];
            benchmark::RegisterBenchmark(
                ("BM_FindBestMove/depth" + std::to_string(depth) + "/" + p.name).c_str(),
                [depth, i](benchmark::State& s) { BM_FindBestMove(s, depth, i); })
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
