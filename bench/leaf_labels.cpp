// Judges the leaves quillfen_leaf_sample wrote by the brain's own search: the value a search of
// a fixed number of nodes finds from each, in the form bench/sparring_label_leaves.py writes
// Rapfi's judgement (the line, then the value; 100000 for a proven win, -100000 for a proven
// loss), for quillfen_tune_evaluation's TUNE_LEAVES. The evaluation so learns what the search
// that uses it goes on to make of a leaf.
//
//   quillfen_leaf_labels NODES < LEAVES.txt > JUDGED.txt
//
// NODES bounds each search, so the judgements are the same on any machine. A 100,000-node
// search's value of 386 is a 3:1 chance (fitted to game results by TUNE_EVALS): give
// TUNE_ENGINE_AT=386 to the fit.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "contendersearch.h"
#include "leaf_text.h"

using namespace contender;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s NODES < LEAVES.txt > JUDGED.txt\n", argv[0]);
        return 2;
    }
    const std::uint64_t nodes = std::strtoull(argv[1], nullptr, 10);
    // One searcher for all: its table carries over as it does from move to move in a game.
    CContenderSearch search(std::size_t{1} << 24);
    char name[64], cells[SIZE * SIZE + 2];
    while (std::scanf("%63s %226s", name, cells) == 2) {
        std::array<unsigned char, SIZE * SIZE> board{};
        if (!CellsOfLeaf(cells, board)) continue;
        ThinkLimits limits;
        limits.maxNodes = nodes;
        const int value = search.Think(board, limits).value;
        const int judged = value > PROVEN_SCORE    ? JUDGED_WIN
                           : value < -PROVEN_SCORE ? -JUDGED_WIN
                                                   : value;
        std::printf("%s %s %d\n", name, cells, judged);
    }
    return 0;
}
