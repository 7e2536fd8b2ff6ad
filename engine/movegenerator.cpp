#include "movegenerator.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

// The top bit of every byte of eight consecutive cells that holds a stone (is not NOSTONE).
std::uint64_t StoneBytes(const unsigned char* cells) {
    std::uint64_t v;
    std::memcpy(&v, cells, sizeof v);
    const std::uint64_t t = ~v;  // a stone's byte is non-zero here, an empty cell's zero
    return (((t & LOW7) + LOW7) | t) & HIGH_BITS;
}

}  // namespace

std::int32_t CMoveGenerator::GenerateMoves(const unsigned char* board, int ply) {
    static_assert(std::endian::native == std::endian::little, "byte k of a word is cell k");
    m_nGenerated = 0;

    // Bounding rectangle of every stone, either colour: a row is read as two overlapping words
    // (cells 0..7 and 7..14), and the columns come from all rows' stone bytes together.
    int minY = BOARD_SIZE, maxY = -1;
    std::uint64_t columnsLow = 0, columnsHigh = 0;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        const std::uint64_t low = StoneBytes(board + BOARD_SIZE * y);
        const std::uint64_t high = StoneBytes(board + BOARD_SIZE * y + 7);
        if ((low | high) == 0) continue;
        if (minY == BOARD_SIZE) minY = y;
        maxY = y;
        columnsLow |= low;
        columnsHigh |= high;
    }
    if (maxY < 0) return 0;
    const int minX =
        columnsLow ? std::countr_zero(columnsLow) / 8 : 7 + std::countr_zero(columnsHigh) / 8;
    const int maxX = columnsHigh ? 7 + (std::bit_width(columnsHigh) - 1) / 8
                                 : (std::bit_width(columnsLow) - 1) / 8;

    // The rectangle grown by one line, clipped to the board.
    const int x0 = std::max(minX - 1, 0), x1 = std::min(maxX + 1, BOARD_SIZE - 1);
    const int y0 = std::max(minY - 1, 0), y1 = std::min(maxY + 1, BOARD_SIZE - 1);

    // Its empty cells, highest position value first and in row-by-row scan order within a
    // value: a counting sort by value, stable like the merge sort it replaces.
    constexpr int VALUES = BOARD_SIZE / 2 + 1;
    int next[VALUES] = {};
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (board[x + BOARD_SIZE * y] == NOSTONE) ++next[g_posValue[x][y]];
        }
    }
    for (int v = VALUES - 1; v >= 0; --v) {
        const int count = next[v];
        next[v] = m_nGenerated;
        m_nGenerated += count;
    }
    SCOREDMOVE* list = m_moveLists[ply];
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (board[x + BOARD_SIZE * y] != NOSTONE) continue;
            const int v = g_posValue[x][y];
            list[next[v]++] =
                SCOREDMOVE{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), v};
        }
    }
    return m_nGenerated;
}
