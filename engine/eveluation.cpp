#include "eveluation.h"

#include <array>
#include <bit>
#include <cstring>

#include "linegeometry.h"

namespace {

// The fixed results of the ladder, seen from the side to move.
constexpr std::int32_t SCORE_LIVE_FOUR = 9990;        // own live four, or two blocked fours
constexpr std::int32_t SCORE_BLOCKED_FOUR = 9980;     // own blocked four
constexpr std::int32_t SCORE_FOE_LIVE_FOUR = -9970;   // opponent's live four (or two blocked)
constexpr std::int32_t SCORE_FOE_FOUR_THREE = -9960;  // opponent's blocked four and live three
constexpr std::int32_t SCORE_LIVE_THREE = 9950;       // own live three, no opposing four
constexpr std::int32_t SCORE_FOE_THREES = -9940;      // opponent's double live three, no own three

// Bonus sum of one side's shapes, given what two-or-more and exactly one live three are worth.
std::int32_t ShapeSum(const std::int32_t* count, std::int32_t manyThrees, std::int32_t oneThree) {
    std::int32_t sum = 0;
    if (count[PATTERN_LIVE_THREE] > 1) {
        sum += manyThrees;
    } else if (count[PATTERN_LIVE_THREE] == 1) {
        sum += oneThree;
    }
    return sum + 10 * count[PATTERN_BLOCKED_THREE] + 4 * count[PATTERN_LIVE_TWO] +
           count[PATTERN_BLOCKED_TWO];
}

// g_posValue by search-board index.
constexpr std::array<std::int32_t, BOARD_CELLS> g_cellPosValue = [] {
    std::array<std::int32_t, BOARD_CELLS> table{};
    for (int i = 0; i < BOARD_CELLS; ++i) table[i] = g_posValue[i % BOARD_SIZE][i / BOARD_SIZE];
    return table;
}();

// Lists the occupied cells in increasing index order, skipping empty stretches eight at a time.
int CollectStones(const unsigned char* board, int* stones) {
    constexpr std::uint64_t allEmpty = ~std::uint64_t{0};
    int count = 0;
    int i = 0;
    for (; i + 8 <= BOARD_CELLS; i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, board + i, sizeof chunk);
        if (chunk == allEmpty) continue;
        for (int k = i; k < i + 8; ++k) {
            if (board[k] != NOSTONE) stones[count++] = k;
        }
    }
    for (; i < BOARD_CELLS; ++i) {
        if (board[i] != NOSTONE) stones[count++] = i;
    }
    return count;
}

}  // namespace

inline bool CEveluation::CoverPatternless(int i, int d, unsigned ownMask, unsigned foeMask) {
    const LineGeometry& g = g_lineGeometry[i][d];
    if (g.length < 5) return false;

    // The room: the foe-free stretch of the line around the stone.
    const unsigned bit = 1u << g.pos;
    const unsigned foeBelow = foeMask & (bit - 1);
    const unsigned foeAbove = foeMask & ~((bit << 1) - 1);
    const int lo = foeBelow ? std::bit_width(foeBelow) : 0;
    const int hi = foeAbove ? std::countr_zero(foeAbove) - 1 : g.length - 1;

    if (hi - lo < 4) {
        // No five fits: classifying would cover the whole room with PATTERN_NONE.
        for (int k = lo, cell = g.start + lo * g.stride; k <= hi; ++k, cell += g.stride) {
            m_patternRecord[cell][d] = PATTERN_NONE;
        }
        return true;
    }
    if (((ownMask << 1) | (ownMask >> 1)) & bit) return false;  // part of a run: classify
    // A lone stone in a wide room forms no pattern and covers only itself.
    m_patternRecord[i][d] = PATTERN_NONE;
    return true;
}

std::int32_t CEveluation::Evaluate(const unsigned char* board, int side) {
    // 1. Clear. PATTERN_UNSET is 0, so both arrays are block fills.
    std::memset(m_patternRecord, 0, sizeof m_patternRecord);
    std::memset(m_patternCount, 0, sizeof m_patternCount);

    // 2. Classify every direction of every stone not yet covered in it, in scan order.
    //    Increasing cell index is scan order (y, then x). Each line's stones are also kept as
    //    bit masks per code, so that the stones whose classification can only cover them with
    //    PATTERN_NONE (most of them) are covered without copying and classifying the line.
    int stones[BOARD_CELLS];
    const int stoneCount = CollectStones(board, stones);
    std::uint32_t lineMask[4 * LINES_PER_DIRECTION][2] = {};
    std::int32_t posSum[2] = {0, 0};
    for (int s = 0; s < stoneCount; ++s) {
        const int i = stones[s];
        const int code = board[i];
        posSum[code] += g_cellPosValue[i];
        for (const LineGeometry& g : g_lineGeometry[i]) lineMask[g.slot][code] |= 1u << g.pos;
    }
    for (int s = 0; s < stoneCount; ++s) {
        const int i = stones[s];
        const int own = board[i];
        for (int d = 0; d < 4; ++d) {
            if (m_patternRecord[i][d] != PATTERN_UNSET) continue;
            const std::uint32_t* masks = lineMask[g_lineGeometry[i][d].slot];
            if (CoverPatternless(i, d, masks[own], masks[own ^ 1])) continue;
            const int x = i % BOARD_SIZE, y = i / BOARD_SIZE;
            switch (d) {
                case 0:
                    AnalyseRow(board, x, y);
                    break;
                case 1:
                    AnalyseColumn(board, x, y);
                    break;
                case 2:
                    AnalyseDiagonal(board, x, y);
                    break;
                default:
                    AnalyseAntiDiagonal(board, x, y);
                    break;
            }
        }
    }

    // 3. Count the shapes on the stones (PATTERN_NONE and PATTERN_UNSET count nothing).
    for (int s = 0; s < stoneCount; ++s) {
        const int i = stones[s];
        std::int32_t* count = m_patternCount[board[i]];
        for (int d = 0; d < 4; ++d) {
            const std::int32_t t = m_patternRecord[i][d];
            if (static_cast<std::uint32_t>(t - PATTERN_BLOCKED_TWO) < PATTERN_FIVE) ++count[t];
        }
    }

    return ScorePatternCounts(m_patternCount[0], m_patternCount[1], posSum, side);
}

std::int32_t ScorePatternCounts(std::int32_t* code0, std::int32_t* code1,
                                const std::int32_t* posSum, int side) {
    std::int32_t* count[2] = {code0, code1};
    // 4. A five ends everything; code 0 is looked at first.
    if (count[0][PATTERN_FIVE] > 0) return side == 0 ? SCORE_FIVE : -SCORE_FIVE;
    if (count[1][PATTERN_FIVE] > 0) return side == 1 ? SCORE_FIVE : -SCORE_FIVE;

    // 5. Two blocked fours are as good as a live one (counted once however many there are).
    for (int k = 1; k >= 0; --k) {
        if (count[k][PATTERN_BLOCKED_FOUR] >= 2) ++count[k][PATTERN_LIVE_FOUR];
    }

    // 6. The ladder of decisive situations; the first that holds wins.
    const std::int32_t* M = count[side];
    const std::int32_t* F = count[1 - side];
    if (M[PATTERN_LIVE_FOUR] > 0) return SCORE_LIVE_FOUR;
    if (M[PATTERN_BLOCKED_FOUR] > 0) return SCORE_BLOCKED_FOUR;
    if (F[PATTERN_LIVE_FOUR] > 0) return SCORE_FOE_LIVE_FOUR;
    if (F[PATTERN_BLOCKED_FOUR] > 0 && F[PATTERN_LIVE_THREE] > 0) return SCORE_FOE_FOUR_THREE;
    if (M[PATTERN_LIVE_THREE] > 0 && F[PATTERN_BLOCKED_FOUR] == 0) return SCORE_LIVE_THREE;
    if (F[PATTERN_LIVE_THREE] > 1 && M[PATTERN_LIVE_THREE] == 0 && M[PATTERN_BLOCKED_THREE] == 0) {
        return SCORE_FOE_THREES;
    }

    // 7.–8. The sums: the side to move values its own threes higher than the opponent's.
    const std::int32_t sumM = ShapeSum(M, 2000, 200) + posSum[side];
    const std::int32_t sumF = ShapeSum(F, 500, 100) + posSum[1 - side];
    return sumM - sumF;
}
