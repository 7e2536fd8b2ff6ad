// Samples the leaves whose evaluation the brain's search stands on, searching positions of
// recorded games: the positions to fit the evaluation to are those where it is used, which look
// nothing like the positions of the games themselves (a leaf often follows a weak move).
//
//   quillfen_leaf_sample NODES EVERY KEEP SHARD SHARDS GAMES.sgf [MORE.sgf ...] > LEAVES.txt
//
// Every EVERY-th position of each game after its opening is searched for NODES nodes, and KEEP
// of the leaves that search scored are kept, drawn evenly from all of them. SHARD of SHARDS
// takes every SHARDS-th game from the SHARD-th, for running several at once. Each line is a
// name (shard and search) and the board, 225 points row by row: x for the side to move, o for
// the other side, . for empty. Leaves under a pass (a null move), where the stones' count does
// not say who is to move, are left out. quillfen_leaf_labels (the brain's own search) or
// bench/sparring_label_leaves.py (Rapfi) judge them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "contendersearch.h"
#include "sgf_games.h"

using namespace contender;

namespace {

// The leaves of the search under way, a fair draw of `keep` of those seen so far.
struct LeafReservoir {
    std::vector<std::string> kept;
    std::uint64_t seen = 0;
    std::size_t keep = 2;
    std::mt19937_64 random;
};
LeafReservoir g_leaves;

std::string BoardText(const CThreatBoard& board, int& toMove, int& other) {
    std::string text(SIZE * SIZE, '.');
    toMove = other = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const Cell c = board.At(PointAt(x, y));
            if (c == Cell::Empty) continue;
            const bool mine = (c == Cell::Side0 ? 0 : 1) == board.ToMove();
            text[x + SIZE * y] = mine ? 'x' : 'o';
            ++(mine ? toMove : other);
        }
    }
    return text;
}

}  // namespace

namespace contender {

void LeafScored(const CThreatBoard& board) {
    int toMove = 0, other = 0;
    std::string text = BoardText(board, toMove, other);
    // Black moves with as many stones as white, white with one fewer.
    if (toMove != other && toMove + 1 != other) return;
    LeafReservoir& r = g_leaves;
    ++r.seen;
    if (r.kept.size() < r.keep) {
        r.kept.push_back(std::move(text));
    } else if (const std::uint64_t slot = r.random() % r.seen; slot < r.keep) {
        r.kept[slot] = std::move(text);
    }
}

}  // namespace contender

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s NODES EVERY KEEP SHARD SHARDS GAMES.sgf [MORE.sgf ...]\n",
                     argv[0]);
        return 2;
    }
    const std::uint64_t nodes = std::strtoull(argv[1], nullptr, 10);
    const std::size_t every = std::max(1, std::atoi(argv[2]));
    g_leaves.keep = static_cast<std::size_t>(std::max(1, std::atoi(argv[3])));
    const int shard = std::atoi(argv[4]);
    const int shards = std::max(1, std::atoi(argv[5]));
    g_leaves.random.seed(1000 + static_cast<unsigned>(shard));
    // One searcher for all: its table carries over as it does from move to move in a game.
    CContenderSearch search(std::size_t{1} << 24);
    int game = 0, searched = 0;
    for (int a = 6; a < argc; ++a) {
        for (const RecordedGame& g : ReadSgfGames(argv[a])) {
            if (game++ % shards != shard) continue;
            // Each game starts at another offset, so that no ply of the game is favoured.
            for (std::size_t ply = g.openingMoves + game % every; ply + 4 < g.points.size();
                 ply += every) {
                std::array<unsigned char, SIZE * SIZE> cells{};
                cells.fill(2);
                for (std::size_t i = 0; i < ply; ++i) {
                    const int owner = (i % 2) == (ply % 2) ? 0 : 1;
                    cells[XOf(g.points[i]) + SIZE * YOf(g.points[i])] =
                        static_cast<unsigned char>(owner);
                }
                g_leaves.kept.clear();
                g_leaves.seen = 0;
                ThinkLimits limits;
                limits.maxNodes = nodes;
                search.Think(cells, limits);
                ++searched;
                for (const std::string& leaf : g_leaves.kept) {
                    std::printf("%d_%d %s\n", shard, searched, leaf.c_str());
                }
            }
        }
    }
    return 0;
}
