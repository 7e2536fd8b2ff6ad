#include "reference_evaluation.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "eveluation.h"

namespace {

constexpr int kMissing = -1;  // a cell beyond the line's ends

struct Analyser {
    std::array<std::array<std::int32_t, 4>, BOARD_CELLS> record{};
    std::array<int, 15> result{};

    // The cells of the line through (x, y) in direction d, in line order, as (x, y) pairs.
    static std::vector<std::pair<int, int>> LineCells(int x, int y, int d) {
        std::vector<std::pair<int, int>> cells;
        if (d == 0) {
            for (int j = 0; j < 15; ++j) cells.push_back({j, y});
        } else if (d == 1) {
            for (int j = 0; j < 15; ++j) cells.push_back({x, j});
        } else if (d == 2) {
            const int m = std::min(x, y);
            for (int cx = x - m, cy = y - m; cx <= 14 && cy <= 14; ++cx, ++cy)
                cells.push_back({cx, cy});
        } else {
            const int y0 = std::min(14, x + y);
            const int x0 = x + y - y0;
            for (int cx = x0, cy = y0; cx <= 14 && cy >= 0; ++cx, --cy) cells.push_back({cx, cy});
        }
        return cells;
    }

    void Classify(const std::vector<int>& L, int p) {
        const int n = static_cast<int>(L.size());
        auto at = [&](int i) { return (i < 0 || i >= n) ? kMissing : L[i]; };
        const int own = L[p];
        const int foe = 1 - own;
        result.fill(0);
        int a = p, b = p;
        while (at(a - 1) == own) --a;
        while (at(b + 1) == own) ++b;
        const int r = b - a + 1;
        int lo = a, hi = b;
        while (at(lo - 1) != kMissing && at(lo - 1) != foe) --lo;
        while (at(hi + 1) != kMissing && at(hi + 1) != foe) ++hi;
        if (hi - lo + 1 < 5) {
            for (int i = lo; i <= hi; ++i) result[i] = PATTERN_NONE;
            return;
        }
        for (int i = a; i <= b; ++i) result[i] = PATTERN_NONE;
        const int E = NOSTONE;
        if (r >= 5) {
            result[p] = PATTERN_FIVE;
        } else if (r == 4) {
            result[p] =
                (at(a - 1) == E && at(b + 1) == E) ? PATTERN_LIVE_FOUR : PATTERN_BLOCKED_FOUR;
        } else if (r == 3) {
            bool lowOpen = false;
            if (at(a - 1) == E) {
                if (at(a - 2) == own) {
                    result[a] = PATTERN_BLOCKED_FOUR;
                    result[a - 2] = PATTERN_NONE;
                } else {
                    lowOpen = true;
                }
            }
            if (at(b + 1) != E) {
                if (lowOpen) result[p] = PATTERN_BLOCKED_THREE;
            } else if (at(b + 2) == own) {
                result[b] = PATTERN_BLOCKED_FOUR;
                result[b + 2] = PATTERN_NONE;
            } else {
                result[b] = lowOpen ? PATTERN_LIVE_THREE : PATTERN_BLOCKED_THREE;
            }
        } else if (r == 2) {
            bool lowOpen = false;
            int lowPut = 0;
            if (a >= 3 && at(a - 1) == E) {
                if (at(a - 2) == own && at(a - 3) == own) {
                    result[a] = lowPut = PATTERN_BLOCKED_FOUR;
                    result[a - 3] = result[a - 2] = PATTERN_NONE;
                } else if (at(a - 2) == own && at(a - 3) == E) {
                    result[a] = lowPut = PATTERN_BLOCKED_THREE;
                    result[a - 2] = PATTERN_NONE;
                } else if (at(a - 2) != own) {
                    lowOpen = true;
                }
            }
            if (b == n - 1) return;
            if (at(b + 1) != E) {
                if (lowOpen) result[p] = PATTERN_BLOCKED_TWO;
                return;
            }
            if (b + 3 <= n - 1 && at(b + 2) == own) {
                if (at(b + 3) == own) {
                    result[b] = PATTERN_BLOCKED_FOUR;
                    result[b + 2] = result[b + 3] = PATTERN_NONE;
                } else if (at(b + 3) == E) {
                    result[b] = lowOpen ? PATTERN_LIVE_THREE : PATTERN_BLOCKED_THREE;
                    result[b + 2] = PATTERN_NONE;
                }
                return;
            }
            if (lowPut == PATTERN_BLOCKED_FOUR) return;
            if (lowPut == PATTERN_BLOCKED_THREE) {
                result[a] = PATTERN_LIVE_THREE;
                return;
            }
            result[p] = lowOpen ? PATTERN_LIVE_TWO : PATTERN_BLOCKED_TWO;
        }
    }

    void Analyse(const unsigned char* board, int x, int y, int d) {
        const auto cells = LineCells(x, y, d);
        std::vector<int> line;
        int p = -1;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            line.push_back(board[cells[k].first + 15 * cells[k].second]);
            if (cells[k] == std::make_pair(x, y)) p = static_cast<int>(k);
        }
        if (line.size() < 5) {
            result.fill(0);
            for (std::size_t k = 0; k < line.size(); ++k) result[k] = PATTERN_NONE;
        } else {
            Classify(line, p);
        }
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (result[k] != 0) record[cells[k].first + 15 * cells[k].second][d] = result[k];
        }
    }
};

}  // namespace

ReferenceResult ReferenceEvaluate(const unsigned char* board, int side) {
    Analyser an;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (board[x + 15 * y] == NOSTONE) continue;
            for (int d = 0; d < 4; ++d) {
                if (an.record[x + 15 * y][d] == 0) an.Analyse(board, x, y, d);
            }
        }
    }
    int count[2][8] = {};
    int pos[2] = {0, 0};
    for (int i = 0; i < 225; ++i) {
        if (board[i] == NOSTONE) continue;
        const int k = board[i];
        pos[k] += std::min(std::min(i % 15, i / 15), std::min(14 - i % 15, 14 - i / 15));
        for (int d = 0; d < 4; ++d) {
            const int t = an.record[i][d];
            if (t >= 1 && t <= 7) ++count[k][t];
        }
    }
    ReferenceResult out{0, an.record};
    if (count[0][PATTERN_FIVE]) {
        out.score = side == 0 ? 9999 : -9999;
        return out;
    }
    if (count[1][PATTERN_FIVE]) {
        out.score = side == 1 ? 9999 : -9999;
        return out;
    }
    for (int k : {1, 0}) {
        if (count[k][PATTERN_BLOCKED_FOUR] >= 2) count[k][PATTERN_LIVE_FOUR] += 1;
    }
    const int* M = count[side];
    const int* F = count[1 - side];
    if (M[PATTERN_LIVE_FOUR])
        out.score = 9990;
    else if (M[PATTERN_BLOCKED_FOUR])
        out.score = 9980;
    else if (F[PATTERN_LIVE_FOUR])
        out.score = -9970;
    else if (F[PATTERN_BLOCKED_FOUR] && F[PATTERN_LIVE_THREE])
        out.score = -9960;
    else if (M[PATTERN_LIVE_THREE] && !F[PATTERN_BLOCKED_FOUR])
        out.score = 9950;
    else if (F[PATTERN_LIVE_THREE] > 1 && !M[PATTERN_LIVE_THREE] && !M[PATTERN_BLOCKED_THREE])
        out.score = -9940;
    else {
        auto sum = [](const int* c, int many, int one) {
            return (c[PATTERN_LIVE_THREE] > 1    ? many
                    : c[PATTERN_LIVE_THREE] == 1 ? one
                                                 : 0) +
                   10 * c[PATTERN_BLOCKED_THREE] + 4 * c[PATTERN_LIVE_TWO] + c[PATTERN_BLOCKED_TWO];
        };
        out.score = sum(M, 2000, 200) + pos[side] - (sum(F, 500, 100) + pos[1 - side]);
    }
    return out;
}
