#include "patterntally.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "eveluation.h"

namespace {

constexpr std::int32_t CellPosValue(int cell) {
    return g_posValue[cell % BOARD_SIZE][cell / BOARD_SIZE];
}

// Byte k of g_bitBytes[b] is bit k of b.
constexpr std::array<std::uint64_t, 256> g_bitBytes = [] {
    std::array<std::uint64_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        for (unsigned k = 0; k < 8; ++k) table[b] |= std::uint64_t{(b >> k) & 1u} << (8 * k);
    }
    return table;
}();

// Eight cells of a line as codes: NOSTONE, less 0xFF for a code-0 stone, less 0xFE for a code-1
// stone (the masks never share a bit, so no byte borrows from its neighbour).
std::uint64_t LineBytes(unsigned mask0, unsigned mask1) {
    return ~std::uint64_t{0} - g_bitBytes[mask0 & 0xFF] * 0xFF - g_bitBytes[mask1 & 0xFF] * 0xFE;
}

// The bit of a stone of code on the line g in the line's key.
std::uint64_t StoneBit(const LineGeometry& g, int code) {
    return std::uint64_t{1} << (g.pos + 15 * code);
}

}  // namespace

LineCounts CountLinePatterns(unsigned mask0, unsigned mask1, int n, bool descending) {
    const unsigned stones = mask0 | mask1;
    // A line too short for a five only ever gets PATTERN_NONE marks: nothing to count.
    if (n < 5 || stones == 0) return 0;

    unsigned char line[16];
    const std::uint64_t low = LineBytes(mask0, mask1);
    const std::uint64_t high = LineBytes(mask0 >> 8, mask1 >> 8);
    std::memcpy(line, &low, 8);
    std::memcpy(line + 8, &high, 8);
    unsigned char record[16] = {};
    unsigned char result[30];

    // Visit the stones in scan order, classifying each one the line has not covered yet.
    for (unsigned pending = stones; pending != 0;) {
        const int q = descending ? std::bit_width(pending) - 1 : std::countr_zero(pending);
        const unsigned bit = 1u << q;
        pending &= ~bit;
        if (record[q] != PATTERN_UNSET) continue;

        // What the classification would do when it can only cover (as CoverPatternless does
        // for the whole-board evaluation): a room too short for a five, or a lone stone.
        const unsigned own = line[q] == 0 ? mask0 : mask1;
        const unsigned foe = own ^ stones;
        const unsigned foeBelow = foe & (bit - 1);
        const unsigned foeAbove = foe & ~((bit << 1) - 1);
        const int lo = foeBelow ? std::bit_width(foeBelow) : 0;
        const int hi = foeAbove ? std::countr_zero(foeAbove) - 1 : n - 1;
        if (hi - lo < 4) {
            std::fill(record + lo, record + hi + 1, PATTERN_NONE);
            continue;
        }
        if ((((own << 1) | (own >> 1)) & bit) == 0) {
            record[q] = PATTERN_NONE;
            continue;
        }
        const RunSpan room = ClassifyRunInto(line, n, q, result);
        for (int k = room.lo; k <= room.hi; ++k) {
            if (result[k] != PATTERN_UNSET) record[k] = result[k];
        }
    }

    LineCounts counts = 0;
    for (unsigned rest = stones; rest != 0; rest &= rest - 1) {
        const int q = std::countr_zero(rest);
        const unsigned t = record[q];
        if (t >= PATTERN_BLOCKED_TWO && t <= PATTERN_FIVE) {
            counts += LineCounts{1} << (4 * (8 * line[q] + t));
        }
    }
    return counts;
}

CPatternTally::CPatternTally() : m_cache(new CacheEntry[std::size_t{1} << CACHE_BITS]()) {}

inline LineCounts CPatternTally::CountsOf(std::uint64_t line) {
    CacheEntry& e = m_cache[(line * 0x9E3779B97F4A7C15ull) >> (64 - CACHE_BITS)];
    if (e.key != line) {
        e.key = line;
        e.counts = CountLinePatterns(line & 0x7FFF, line >> 15 & 0x7FFF, line >> 30 & 0xF,
                                     (line >> 34 & 1) != 0);
    }
    return e.counts;
}

void CPatternTally::Reset(const unsigned char* board) {
    m_nPending = 0;
    for (int slot = 0; slot < LINE_SLOTS; ++slot) {
        const int d = slot / LINES_PER_DIRECTION;
        const int line = slot % LINES_PER_DIRECTION;
        const int length = d < 2 ? BOARD_SIZE : BOARD_SIZE - std::abs(line - (BOARD_SIZE - 1));
        m_line[slot] = std::uint64_t(length) << 30 | std::uint64_t{d == 3} << 34;
    }
    m_posSum[0] = m_posSum[1] = 0;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const int code = board[cell];
        if (code == NOSTONE) continue;
        m_posSum[code] += CellPosValue(cell);
        for (const LineGeometry& g : g_lineGeometry[cell]) {
            if (g.length >= 5) m_line[g.slot] |= StoneBit(g, code);
        }
    }
    std::fill(m_count, m_count + 16, 0);
    for (int slot = 0; slot < LINE_SLOTS; ++slot) {
        const LineCounts counts = CountsOf(m_line[slot]);
        m_lineCount[slot] = counts;
        for (int j = 0; j < 16; ++j) m_count[j] += static_cast<int>(counts >> (4 * j) & 0xF);
    }
}

inline void CPatternTally::Recount(int slot) {
    const LineCounts fresh = CountsOf(m_line[slot]);
    const LineCounts old = m_lineCount[slot];
    m_lineCount[slot] = fresh;
    // Usually only a count or two of the line changes.
    for (LineCounts changed = fresh ^ old; changed != 0;) {
        const int j = std::countr_zero(changed) / 4;
        m_count[j] +=
            static_cast<int>(fresh >> (4 * j) & 0xF) - static_cast<int>(old >> (4 * j) & 0xF);
        changed &= ~(LineCounts{0xF} << (4 * j));
    }
}

void CPatternTally::CountPending() {
    for (int i = 0; i < m_nPending; ++i) CountPlaced(m_pending[i].cell, m_pending[i].code);
    m_nPending = 0;
}

void CPatternTally::CountPlaced(int cell, int code) {
    m_posSum[code] += CellPosValue(cell);
    for (const LineGeometry& g : g_lineGeometry[cell]) {
        if (g.length < 5) continue;  // never counts anything
        m_line[g.slot] |= StoneBit(g, code);
        Recount(g.slot);
    }
}

void CPatternTally::Remove(int cell) {
    // The last stone noted and not counted yet leaves nothing to undo.
    if (m_nPending > 0 && m_pending[m_nPending - 1].cell == cell) {
        --m_nPending;
        return;
    }
    CountPending();
    // Every cell lies on a full-length row, whose masks tell the stone's code.
    const LineGeometry& row = g_lineGeometry[cell][0];
    const int code = (m_line[row.slot] & StoneBit(row, 0)) ? 0 : 1;
    m_posSum[code] -= CellPosValue(cell);
    for (const LineGeometry& g : g_lineGeometry[cell]) {
        if (g.length < 5) continue;
        m_line[g.slot] &= ~StoneBit(g, code);
        Recount(g.slot);
    }
}

std::int32_t CPatternTally::Evaluate(int side) {
    CountPending();
    std::int32_t code0[8], code1[8];
    for (int t = 0; t < 8; ++t) {
        code0[t] = m_count[t];
        code1[t] = m_count[8 + t];
    }
    return ScorePatternCounts(code0, code1, m_posSum, side);
}
