// The pattern counts of a position, kept up to date stone by stone.
//
// The evaluation's records of one line in one direction depend on that line's cells alone: it
// visits the line's stones in scan order and classifies each stone the line has not covered yet.
// So the counts of a whole board are the sums of the counts of its lines, and placing or taking
// a stone changes only the four lines through it. The tally keeps every line's counts and their
// sums, and scores the position exactly as CEveluation::Evaluate scores the same board, for the
// cost of four lines per stone (mostly found in a cache of line counts) instead of a whole board
// per score.
#pragma once

#include <cstdint>
#include <memory>

#include "boardtypes.h"
#include "linegeometry.h"

// The pattern counts of one line, four bits each (a count never exceeds the line's 15 stones):
// the count of pattern t on stones of code k in bits 4·(8k + t) and up.
using LineCounts = std::uint64_t;

inline int LineCount(LineCounts counts, int code, int pattern) {
    return static_cast<int>(counts >> (4 * (8 * code + pattern)) & 0xF);
}

// The counts that the evaluation takes from one line: stones of code 0 and code 1 at the bits
// of mask0 and mask1, n cells long, its stones visited from the highest position down when
// descending (the anti-diagonals, whose line order runs against scan order).
LineCounts CountLinePatterns(unsigned mask0, unsigned mask1, int n, bool descending);

class CPatternTally {
public:
    CPatternTally();
    CPatternTally(const CPatternTally&) = delete;
    CPatternTally& operator=(const CPatternTally&) = delete;

    // Takes the position of a whole search board.
    void Reset(const unsigned char* board);
    // A stone of code (0 or 1) placed on the empty cell, or taken from the cell. A placed stone
    // is only noted until a score is asked for: a search takes back many stones (those whose
    // position the transposition table knows) before anything needs their lines.
    void Place(int cell, int code) { m_pending[m_nPending++] = {cell, code}; }
    void Remove(int cell);

    // CEveluation::Evaluate of the position, for side.
    std::int32_t Evaluate(int side);
    // Records of pattern on stones of code in the position (before fours are promoted).
    std::int32_t Count(int code, int pattern) {
        CountPending();
        return m_count[code * 8 + pattern];
    }

private:
    // Brings the lines of the noted stones into the counts.
    void CountPending();
    void CountPlaced(int cell, int code);
    // The counts of a line with these stones, remembered: a search meets the same few lines
    // again and again.
    LineCounts CountsOf(std::uint64_t line);
    void Recount(int slot);

    static constexpr int LINE_SLOTS = 4 * LINES_PER_DIRECTION;
    static constexpr int CACHE_BITS = 15;

    struct CacheEntry {
        std::uint64_t key;  // 0: nothing remembered (every line's key holds its length)
        LineCounts counts;
    };

    // Each line as the key of its counts: the positions of its code-0 stones in bits 0..14, of
    // its code-1 stones in bits 15..29, its length from bit 30, and bit 34 when it is visited
    // from its highest position down.
    std::uint64_t m_line[LINE_SLOTS];
    LineCounts m_lineCount[LINE_SLOTS];
    std::int32_t m_count[16];  // the sum over all lines, element code · 8 + pattern
    std::int32_t m_posSum[2];  // position values of the stones of each code
    std::unique_ptr<CacheEntry[]> m_cache;

    struct PendingStone {
        int cell, code;
    };
    PendingStone m_pending[BOARD_CELLS];  // placed, in order, but not counted yet
    int m_nPending = 0;
};
