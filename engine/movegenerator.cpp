#include "movegenerator.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

CMoveGenerator::CMoveGenerator() {
    ClearScores();
}

void CMoveGenerator::ClearScores() {
    for (auto& list : m_moveLists) {
        for (auto& move : list) move.score = 0;
    }
}

namespace {

constexpr std::uint64_t LOW7 = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ull;

// Bit k set for every cell k of eight consecutive cells that holds a stone (is not NOSTONE).
unsigned StoneBits(const unsigned char* cells) {
    std::uint64_t v;
    std::memcpy(&v, cells, sizeof v);
    const std::uint64_t t = ~v;  // a stone's byte is non-zero here, an empty cell's zero
    const std::uint64_t top = (((t & LOW7) + LOW7) | t) & HIGH_BITS;
    // Gathers the top bit of byte k into bit 56 + k; no two partial products meet.
    return static_cast<unsigned>(((top >> 7) * 0x0102040810204080ull) >> 56);
}

// Distance of a row or column to the nearer edge: a cell's position value is the smaller of
// its row's and its column's.
constexpr int EdgeDistance(int i) {
    return std::min(i, BOARD_SIZE - 1 - i);
}

// The columns (or rows) from v to 14 − v, and those two alone.
constexpr unsigned SpanMask(int v) {
    return ((1u << (BOARD_SIZE - v)) - 1) & ~((1u << v) - 1);
}
constexpr unsigned EdgePairMask(int v) {
    return (1u << v) | (1u << (BOARD_SIZE - 1 - v));
}

}  // namespace

std::int32_t CMoveGenerator::GenerateMoves(const unsigned char* board, int ply) {
    static_assert(std::endian::native == std::endian::little, "byte k of a word is cell k");
    m_nGenerated = 0;

    // The stones of every row as bits (two overlapping words: cells 0..7 and 7..14), and the
    // bounding rectangle of all of them, either colour.
    unsigned rowStones[BOARD_SIZE];
    unsigned columns = 0;
    int minY = BOARD_SIZE, maxY = -1;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        const unsigned char* row = board + BOARD_SIZE * y;
        rowStones[y] = StoneBits(row) | StoneBits(row + 7) << 7;
        if (rowStones[y] == 0) continue;
        if (minY == BOARD_SIZE) minY = y;
        maxY = y;
        columns |= rowStones[y];
    }
    if (maxY < 0) return 0;
    const int minX = std::countr_zero(columns);
    const int maxX = std::bit_width(columns) - 1;

    // The rectangle grown by one line, clipped to the board.
    const int x0 = std::max(minX - 1, 0), x1 = std::min(maxX + 1, BOARD_SIZE - 1);
    const int y0 = std::max(minY - 1, 0), y1 = std::min(maxY + 1, BOARD_SIZE - 1);
    const unsigned rectColumns = ((1u << (x1 + 1)) - 1) & ~((1u << x0) - 1);

    // Its empty cells, highest position value first and in row-by-row scan order within a
    // value. The cells of value v form the ring v: in rows v and 14 − v the columns v..14 − v,
    // in the rows between only columns v and 14 − v. Only the rings that meet the rectangle
    // are visited, and of a ring whose side columns lie outside it only its two full rows.
    const auto spread = [](int lo, int hi) {
        const int nearest = std::min(EdgeDistance(lo), EdgeDistance(hi));
        const int farthest = (lo <= BOARD_SIZE / 2 && BOARD_SIZE / 2 <= hi)
                                 ? BOARD_SIZE / 2
                                 : std::max(EdgeDistance(lo), EdgeDistance(hi));
        return std::pair{nearest, farthest};
    };
    const auto [nearX, farX] = spread(x0, x1);
    const auto [nearY, farY] = spread(y0, y1);
    SCOREDMOVE* list = m_moveLists[ply];
    int count = 0;
    const auto take = [&](int y, int v, unsigned cells) {
        for (unsigned empty = cells & ~rowStones[y]; empty != 0; empty &= empty - 1) {
            list[count++] = SCOREDMOVE{static_cast<std::uint8_t>(std::countr_zero(empty)),
                                       static_cast<std::uint8_t>(y), v};
        }
    };
    for (int v = std::min(farX, farY); v >= std::min(nearX, nearY); --v) {
        const unsigned span = SpanMask(v) & rectColumns;
        const unsigned sides = EdgePairMask(v) & rectColumns;
        const int top = BOARD_SIZE - 1 - v;
        if (sides == 0) {
            if (y0 <= v && v <= y1) take(v, v, span);
            if (top != v && y0 <= top && top <= y1) take(top, v, span);
            continue;
        }
        for (int y = std::max(y0, v); y <= std::min(y1, top); ++y) {
            take(y, v, EdgeDistance(y) == v ? span : sides);
        }
    }
    m_nGenerated = count;
    return count;
}
