#include "eveluation.h"

#include <cstring>

namespace {

// The fixed results of the ladder, seen from the side to move.
constexpr std::int32_t SCORE_LIVE_FOUR = 9990;       // own live four, or two blocked fours
constexpr std::int32_t SCORE_BLOCKED_FOUR = 9980;    // own blocked four
constexpr std::int32_t SCORE_FOE_LIVE_FOUR = -9970;  // opponent's live four (or two blocked)
constexpr std::int32_t SCORE_FOE_FOUR_THREE = -9960; // opponent's blocked four and live three
constexpr std::int32_t SCORE_LIVE_THREE = 9950;      // own live three, no opposing four
constexpr std::int32_t SCORE_FOE_THREES = -9940;     // opponent's double live three, no own three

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

}  // namespace

std::int32_t CEveluation::Evaluate(const unsigned char* board, int side) {
    // 1. Clear. PATTERN_UNSET is 0, so both arrays are block fills.
    std::memset(m_patternRecord, 0, sizeof m_patternRecord);
    std::memset(m_patternCount, 0, sizeof m_patternCount);

    // 2. Classify every direction of every stone not yet covered in it, in scan order.
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            const int i = x + BOARD_SIZE * y;
            if (board[i] == NOSTONE) continue;
            if (m_patternRecord[i][0] == PATTERN_UNSET) AnalyseRow(board, x, y);
            if (m_patternRecord[i][1] == PATTERN_UNSET) AnalyseColumn(board, x, y);
            if (m_patternRecord[i][2] == PATTERN_UNSET) AnalyseDiagonal(board, x, y);
            if (m_patternRecord[i][3] == PATTERN_UNSET) AnalyseAntiDiagonal(board, x, y);
        }
    }

    // 3. Count the shapes on the stones, and the stones' position values.
    std::int32_t posSum[2] = {0, 0};
    for (int i = 0; i < BOARD_CELLS; ++i) {
        const int k = board[i];
        if (k == NOSTONE) continue;
        posSum[k] += g_posValue[i % BOARD_SIZE][i / BOARD_SIZE];
        for (int d = 0; d < 4; ++d) {
            const std::int32_t t = m_patternRecord[i][d];
            if (t >= PATTERN_BLOCKED_TWO && t <= PATTERN_FIVE) ++m_patternCount[k][t];
        }
    }

    // 4. A five ends everything; code 0 is looked at first.
    if (m_patternCount[0][PATTERN_FIVE] > 0) return side == 0 ? SCORE_FIVE : -SCORE_FIVE;
    if (m_patternCount[1][PATTERN_FIVE] > 0) return side == 1 ? SCORE_FIVE : -SCORE_FIVE;

    // 5. Two blocked fours are as good as a live one (counted once however many there are).
    for (int k = 1; k >= 0; --k) {
        if (m_patternCount[k][PATTERN_BLOCKED_FOUR] >= 2) ++m_patternCount[k][PATTERN_LIVE_FOUR];
    }

    // 6. The ladder of decisive situations; the first that holds wins.
    const std::int32_t* M = m_patternCount[side];
    const std::int32_t* F = m_patternCount[1 - side];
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
