// Values of positions already searched, keyed by Zobrist hashing.
//
// A position's 32-bit key picks a slot (its low 20 bits) in the table of the side to move; the
// 64-bit check value stored in the slot confirms the position. The check value carries an offset
// that changes with every search (HashBoard XORs into it without resetting), so entries of
// earlier searches in effect never match.
//
//   TTENTRY layout (16 bytes): check u64 | kind i32 | depth i16 | value i16
#pragma once

#include <cstdint>
#include <memory>

#include "boardtypes.h"

inline constexpr std::int32_t TT_EXACT = 0;
inline constexpr std::int32_t TT_LOWER = 1;
inline constexpr std::int32_t TT_UPPER = 2;
// Outside the 16-bit range, so it never equals a stored value.
inline constexpr std::int32_t TT_MISS = 66666;

struct TTENTRY {
    std::uint64_t check;
    std::int32_t kind;
    std::int16_t depth;
    std::int16_t value;
};
static_assert(sizeof(TTENTRY) == 16, "a table entry is 16 bytes");

inline constexpr int TT_BITS = 20;
inline constexpr std::uint32_t TT_SIZE = 1u << TT_BITS;
inline constexpr std::uint32_t TT_MASK = TT_SIZE - 1;
static_assert((TT_SIZE & TT_MASK) == 0, "the table size is a power of two");

class CTranspositionTable {
public:
    // Seeds the process generator from the clock, draws the keys, allocates both tables.
    CTranspositionTable();
    CTranspositionTable(const CTranspositionTable&) = delete;
    CTranspositionTable& operator=(const CTranspositionTable&) = delete;
    virtual ~CTranspositionTable();

    void HashBoard(const unsigned char* board);
    // Toggles the stone that board holds at the move's cell into the key and check value.
    void ToggleStone(const unsigned char* board, const SCOREDMOVE& move) {
        const int n = move.x + BOARD_SIZE * move.y;
        const int c = board[n];
        m_curKey ^= m_zobristKey[c][n];
        m_curCheck ^= m_zobristCheck[c][n];
    }
    std::int32_t ProbeTable(int side, int alpha, int beta, int depth) const;
    void StoreEntry(int side, std::int32_t kind, std::int32_t value, int depth);

    std::uint32_t m_zobristKey[2][BOARD_CELLS];
    std::uint64_t m_zobristCheck[2][BOARD_CELLS];
    TTENTRY* m_pTable[2] = {nullptr, nullptr};
    std::uint32_t m_curKey = 0;
    std::uint64_t m_curCheck = 0;
};
