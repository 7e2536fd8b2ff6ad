// Line-pattern analysis: types the run of one stone in one direction.
#include <cstring>

#include "eveluation.h"
#include "linegeometry.h"

void CEveluation::AnalyseRow(const unsigned char* board, int x, int y) {
    AnalyseLine(board, x, y, 0);
}

void CEveluation::AnalyseColumn(const unsigned char* board, int x, int y) {
    AnalyseLine(board, x, y, 1);
}

void CEveluation::AnalyseDiagonal(const unsigned char* board, int x, int y) {
    AnalyseLine(board, x, y, 2);
}

void CEveluation::AnalyseAntiDiagonal(const unsigned char* board, int x, int y) {
    AnalyseLine(board, x, y, 3);
}

void CEveluation::AnalyseLine(const unsigned char* board, int x, int y, int d) {
    const LineGeometry& g = g_lineGeometry[x + BOARD_SIZE * y][d];
    const int n = g.length;

    unsigned char line[BOARD_SIZE];
    for (int k = 0, i = g.start; k < n; ++k, i += g.stride) line[k] = board[i];

    // Everything a classification writes lies in the room around the run.
    RunSpan written{0, n - 1};
    if (n < 5) {
        // Too short for any five: every cell, stone or not, is covered with nothing to count.
        for (int k = 0; k < n; ++k) m_lineResult[k] = PATTERN_NONE;
    } else {
        written = ClassifyRunInto(line, n, g.pos, m_lineResult);
    }

    for (int k = written.lo, i = g.start + k * g.stride; k <= written.hi; ++k, i += g.stride) {
        if (m_lineResult[k] != PATTERN_UNSET) m_patternRecord[i][d] = m_lineResult[k];
    }
}

void CEveluation::ClassifyRun(const unsigned char* line, int n, int p) {
    ClassifyRunInto(line, n, p, m_lineResult);
}

RunSpan ClassifyRunInto(const unsigned char* line, int n, int p, unsigned char* result) {
    const unsigned char* L = line;
    unsigned char* R = result;
    const int last = n - 1;
    const unsigned char own = L[p];
    const unsigned char foe = (own == 0) ? 1 : 0;
    // Cells outside the line do not exist; a side whose next cell does not exist is not empty.
    auto emptyAt = [&](int i) { return i >= 0 && i <= last && L[i] == NOSTONE; };

    std::memset(R, PATTERN_UNSET, 30);

    // The unbroken run through p, and the foe-free room around it.
    int a = p;
    while (a > 0 && L[a - 1] == own) --a;
    int b = p;
    while (b < last && L[b + 1] == own) ++b;
    const int r = b - a + 1;
    int lo = a;
    while (lo > 0 && L[lo - 1] != foe) --lo;
    int hi = b;
    while (hi < last && L[hi + 1] != foe) ++hi;

    const RunSpan room{lo, hi};

    if (hi - lo < 4) {
        // No five can ever be made here: cover the whole room, count nothing.
        for (int k = lo; k <= hi; ++k) R[k] = PATTERN_NONE;
        return room;
    }
    for (int k = a; k <= b; ++k) R[k] = PATTERN_NONE;

    if (r >= 5) {
        R[p] = PATTERN_FIVE;
        return room;
    }
    if (r == 4) {
        R[p] = (emptyAt(a - 1) && emptyAt(b + 1)) ? PATTERN_LIVE_FOUR : PATTERN_BLOCKED_FOUR;
        return room;
    }
    if (r == 3) {
        bool lowerOpen = false;
        if (emptyAt(a - 1)) {
            if (a >= 2 && L[a - 2] == own) {  // ● _ ● ● ●
                R[a] = PATTERN_BLOCKED_FOUR;
                R[a - 2] = PATTERN_NONE;
            } else {
                lowerOpen = true;
            }
        }
        if (b == last || L[b + 1] != NOSTONE) {
            if (lowerOpen) R[p] = PATTERN_BLOCKED_THREE;
            return room;
        }
        if (b + 2 <= last && L[b + 2] == own) {  // ● ● ● _ ●
            R[b] = PATTERN_BLOCKED_FOUR;
            R[b + 2] = PATTERN_NONE;
        } else {
            R[b] = lowerOpen ? PATTERN_LIVE_THREE : PATTERN_BLOCKED_THREE;
        }
        return room;
    }
    if (r == 2) {
        // The lower side is looked at only from position 3 on: a two starting at position 1 or 2
        // never counts as open below, even with an empty cell there.
        bool lowerOpen = false;
        unsigned char lowerCode = PATTERN_UNSET;
        if (a >= 3 && L[a - 1] == NOSTONE) {
            if (L[a - 2] == own && L[a - 3] == own) {  // ● ● _ ● ●
                lowerCode = R[a] = PATTERN_BLOCKED_FOUR;
                R[a - 3] = PATTERN_NONE;
                R[a - 2] = PATTERN_NONE;
            } else if (L[a - 2] == own && L[a - 3] == NOSTONE) {  // _ ● _ ● ●
                lowerCode = R[a] = PATTERN_BLOCKED_THREE;
                R[a - 2] = PATTERN_NONE;
            } else if (L[a - 2] != own) {
                lowerOpen = true;
            }
        }
        if (b == last) return room;  // a two at the line's end gets no code of its own
        if (L[b + 1] != NOSTONE) {
            if (lowerOpen) R[p] = PATTERN_BLOCKED_TWO;
            return room;
        }
        if (b + 3 <= last && L[b + 2] == own) {
            if (L[b + 3] == own) {  // ● ● _ ● ●
                R[b] = PATTERN_BLOCKED_FOUR;
                R[b + 2] = PATTERN_NONE;
                R[b + 3] = PATTERN_NONE;
            } else if (L[b + 3] == NOSTONE) {  // ● ● _ ● _
                R[b] = lowerOpen ? PATTERN_LIVE_THREE : PATTERN_BLOCKED_THREE;
                R[b + 2] = PATTERN_NONE;
            }
            return room;
        }
        if (lowerCode == PATTERN_BLOCKED_FOUR) return room;
        if (lowerCode == PATTERN_BLOCKED_THREE) {  // _ ● _ ● ● _
            R[a] = PATTERN_LIVE_THREE;
            return room;
        }
        R[p] = lowerOpen ? PATTERN_LIVE_TWO : PATTERN_BLOCKED_TWO;
    }
    // A single stone keeps the PATTERN_NONE of its run.
    return room;
}
