#include "sortmoves.h"

#include <algorithm>
#include <cstdint>
#include <functional>

SCOREDMOVE g_sortScratch[BOARD_CELLS];

namespace {

// Merges the adjacent runs [l, m] and [m + 1, r] of src into dst[l..r]. Taking the left head on
// equal scores keeps the sort stable.
void MergeRuns(const SCOREDMOVE* src, SCOREDMOVE* dst, int l, int m, int r) {
    int i = l;
    int j = m + 1;
    int k = l;
    while (i <= m && j <= r) {
        dst[k++] = (src[i].score >= src[j].score) ? src[i++] : src[j++];
    }
    while (i <= m) dst[k++] = src[i++];
    while (j <= r) dst[k++] = src[j++];
}

// One pass: merges neighbouring runs of width s from src into dst.
void MergePass(const SCOREDMOVE* src, SCOREDMOVE* dst, int s, int n) {
    int i = 0;
    while (i <= n - 2 * s) {
        MergeRuns(src, dst, i, i + s - 1, i + 2 * s - 1);
        i += 2 * s;
    }
    if (i + s < n) {
        MergeRuns(src, dst, i, i + s - 1, n - 1);
    } else {
        for (int k = i; k < n; ++k) dst[k] = src[k];
    }
}

}  // namespace

void SortMoves(SCOREDMOVE* list, int count) {
    if (count <= 1) return;
    // Passes come in pairs, so the sorted records always end up back in list.
    int width = 1;
    do {
        MergePass(list, g_sortScratch, width, count);
        width *= 2;
        MergePass(g_sortScratch, list, width, count);
        width *= 2;
    } while (width < count);
}

void SortScoredMoves(SCOREDMOVE* list, int count) {
    // A stable sort puts the moves with a score first, in their sorted order, and the unscored
    // behind them in the order they came; so only the scored ones need sorting.
    SCOREDMOVE scored[BOARD_CELLS];
    std::uint64_t keys[BOARD_CELLS];
    int nScored = 0;
    int rest = 0;
    for (int i = 0; i < count; ++i) {
        const SCOREDMOVE& move = list[i];
        if (move.score > 0) {
            // Score above, earlier first below: the keys are distinct, so any sort of them is
            // the stable sort of the moves.
            keys[nScored] =
                std::uint64_t(std::uint32_t(move.score)) << 32 | (0xFFFFFFFFu - nScored);
            scored[nScored++] = move;
        } else {
            list[rest++] = move;
        }
    }
    if (nScored == 0) return;
    std::copy_backward(list, list + rest, list + count);
    std::sort(keys, keys + nScored, std::greater<>());
    for (int i = 0; i < nScored; ++i) list[i] = scored[0xFFFFFFFFu - std::uint32_t(keys[i])];
}
