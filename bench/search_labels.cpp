// Labels the positions of recorded games with the contender's own search: for each position, the
// value a search of a fixed number of nodes finds, written as c-gomoku-cli's message file writes
// an engine's evaluations, so that quillfen_tune_evaluation (TUNE_EVALS) can fit the static
// score to what a deeper look at the same position says of it.
//
//   quillfen_search_labels GAMES.sgf OUT.msg.txt [NODES] [SHARD SHARDS]
//
// NODES (100000) bounds each search, so the labels are the same on any machine. SHARD of SHARDS
// takes every SHARDS-th game from the SHARD-th, for running several at once.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "contendersearch.h"
#include "message_evals.h"
#include "sgf_games.h"

using namespace contender;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAMES.sgf OUT.msg.txt [NODES] [SHARD SHARDS]\n", argv[0]);
        return 2;
    }
    const std::uint64_t nodes = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 100000;
    const int shard = argc > 5 ? std::atoi(argv[4]) : 0;
    const int shards = argc > 5 ? std::atoi(argv[5]) : 1;
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    const std::vector<RecordedGame> games = ReadSgfGames(argv[1]);
    CContenderSearch search;
    int labelled = 0;
    for (std::size_t g = static_cast<std::size_t>(shard); g < games.size();
         g += static_cast<std::size_t>(shards)) {
        const RecordedGame& game = games[g];
        std::fprintf(out, "Game ID: %d\n", game.number);
        std::array<int, GRID> owner{};
        owner.fill(-1);
        for (std::size_t i = 0; i + 1 < game.points.size(); ++i) {
            owner[game.points[i]] = static_cast<int>(i % 2);
            if (static_cast<int>(i) + 1 < game.openingMoves) continue;
            const int toMove = static_cast<int>((i + 1) % 2);
            std::array<unsigned char, SIZE * SIZE> cells{};
            for (int y = 0; y < SIZE; ++y) {
                for (int x = 0; x < SIZE; ++x) {
                    const int o = owner[PointAt(x, y)];
                    cells[x + SIZE * y] = o < 0 ? 2 : o == toMove ? 0 : 1;
                }
            }
            ThinkLimits limits;
            limits.maxNodes = nodes;
            const ThinkReport r = search.Think(cells, limits);
            // Moves the search did not weigh (a forced block, the only move) say nothing.
            const bool searched = std::strcmp(r.reason, "search") == 0 ||
                                  std::strcmp(r.reason, "defence") == 0 ||
                                  std::strcmp(r.reason, "cut") == 0;
            const bool proven = std::abs(r.value) > PROVEN_SCORE;
            if (!searched && !proven) continue;
            if (proven) {
                std::fprintf(out, "%zu) quillfen: Eval %sM%d\n", i + 2, r.value > 0 ? "" : "-",
                             (WIN_SCORE - std::abs(r.value)));
            } else {
                std::fprintf(out, "%zu) quillfen: Eval %d\n", i + 2, r.value);
            }
            ++labelled;
        }
        std::fflush(out);
    }
    std::fclose(out);
    std::fprintf(stderr, "%d positions labelled\n", labelled);
    return 0;
}
