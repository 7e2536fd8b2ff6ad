#include "transpositiontable.h"

#include <cstdlib>
#include <new>

#include "random.h"

CTranspositionTable::CTranspositionTable() {
    // The only place the process generator is seeded: every later draw of the game (the depth,
    // the opening reply) continues this sequence.
    SeedRandomFromClock();

    // Eight 15-bit draws per key pair, in the order key then check value. Only the low 2 bits of
    // the first draw survive in the 32-bit key, only the low 4 of the fourth in the check value.
    for (int k = 0; k < 2 * BOARD_CELLS; ++k) {
        const int c = k / BOARD_CELLS;
        const int n = k % BOARD_CELLS;
        std::uint32_t key = static_cast<std::uint32_t>(DrawRandom());
        key = (key << 15) ^ static_cast<std::uint32_t>(DrawRandom());
        key = (key << 15) ^ static_cast<std::uint32_t>(DrawRandom());
        m_zobristKey[c][n] = key;

        std::uint64_t check = static_cast<std::uint64_t>(DrawRandom());
        for (int i = 0; i < 4; ++i)
            check = (check << 15) ^ static_cast<std::uint64_t>(DrawRandom());
        m_zobristCheck[c][n] = check;
    }

    // Zero-filled by calloc, which takes fresh pages from the system without touching them: a
    // new game does not pay for writing 32 MiB. Nothing depends on the initial contents.
    for (auto& table : m_pTable) {
        table = static_cast<TTENTRY*>(std::calloc(TT_SIZE, sizeof(TTENTRY)));
        if (table == nullptr) {
            std::free(m_pTable[0]);
            throw std::bad_alloc();
        }
    }
}

CTranspositionTable::~CTranspositionTable() {
    std::free(m_pTable[0]);
    std::free(m_pTable[1]);
}

void CTranspositionTable::HashBoard(const unsigned char* board) {
    // The check value is deliberately not reset: the root position of every search is XORed into
    // it, which gives each search its own offset and retires the entries of earlier searches.
    m_curKey = 0;
    for (int n = 0; n < BOARD_CELLS; ++n) {
        const int c = board[n];
        if (c == NOSTONE) continue;
        m_curKey ^= m_zobristKey[c][n];
        m_curCheck ^= m_zobristCheck[c][n];
    }
}

std::int32_t CTranspositionTable::ProbeTable(int side, int alpha, int beta, int depth) const {
    const TTENTRY& e = m_pTable[side][m_curKey & TT_MASK];
    if (e.depth < depth) return TT_MISS;
    if (e.check != m_curCheck) return TT_MISS;
    switch (e.kind) {
        case TT_EXACT:
            return e.value;
        case TT_LOWER:
            return e.value >= beta ? e.value : TT_MISS;
        case TT_UPPER:
            return e.value <= alpha ? e.value : TT_MISS;
        default:
            return TT_MISS;
    }
}

void CTranspositionTable::StoreEntry(int side, std::int32_t kind, std::int32_t value, int depth) {
    TTENTRY& e = m_pTable[side][m_curKey & TT_MASK];
    e.check = m_curCheck;
    e.kind = kind;
    e.depth = static_cast<std::int16_t>(depth);
    e.value = static_cast<std::int16_t>(value);
}
