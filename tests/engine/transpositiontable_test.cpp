// Zobrist keys, the per-search offset of the check value, and the probe rules.
#include "transpositiontable.h"

#include <gtest/gtest.h>

#include <memory>

#include "boardfixture.h"
#include "random.h"

namespace {

class TranspositionTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseFixedClock();
        table = std::make_unique<CTranspositionTable>();
    }
    void TearDown() override { SetRandomClock(nullptr); }

    // Hashes board as the start of a search would.
    void Hash(const Board& board) { table->HashBoard(board.data()); }

    std::unique_ptr<CTranspositionTable> table;
};

TEST_F(TranspositionTableTest, KeysComeFromFifteenBitDraws) {
    // The key keeps 2 bits of its first draw, the check value 4: both fill their whole width.
    std::uint32_t keyBits = 0;
    std::uint64_t checkBits = 0;
    for (int c = 0; c < 2; ++c) {
        for (int n = 0; n < BOARD_CELLS; ++n) {
            keyBits |= table->m_zobristKey[c][n];
            checkBits |= table->m_zobristCheck[c][n];
        }
    }
    EXPECT_EQ(keyBits, 0xFFFFFFFFu);
    EXPECT_EQ(checkBits, ~std::uint64_t{0});

    // The same clock gives the same keys.
    CTranspositionTable again;
    EXPECT_EQ(again.m_zobristKey[1][100], table->m_zobristKey[1][100]);
    EXPECT_EQ(again.m_zobristCheck[0][7], table->m_zobristCheck[0][7]);
}

TEST_F(TranspositionTableTest, EmptyBoardOnNewEngineHashesToZero) {
    Hash(MakeBoard({}));
    EXPECT_EQ(table->m_curKey, 0u);
    EXPECT_EQ(table->m_curCheck, 0u);
}

TEST_F(TranspositionTableTest, HashingTwiceRestoresTheCheckOffset) {
    const Board board = MakeBoard({{7, 7}, {3, 4}}, {{8, 8}});
    Hash(board);
    const auto key = table->m_curKey;
    const auto check = table->m_curCheck;
    EXPECT_NE(check, 0u);
    Hash(board);
    EXPECT_EQ(table->m_curKey, key);
    EXPECT_EQ(table->m_curCheck, 0u);  // back to what it was before the first call
}

TEST_F(TranspositionTableTest, ToggleIsItsOwnInverseAndOrderFree) {
    Board board = MakeBoard({{7, 7}});
    Hash(board);
    const auto key = table->m_curKey;
    const auto check = table->m_curCheck;
    const SCOREDMOVE a{3, 3, 0}, b{10, 2, 0};
    board[Cell(3, 3)] = 0;
    table->ToggleStone(board.data(), a);
    board[Cell(10, 2)] = 1;
    table->ToggleStone(board.data(), b);
    const auto keyAB = table->m_curKey;
    const auto checkAB = table->m_curCheck;
    table->ToggleStone(board.data(), b);
    table->ToggleStone(board.data(), a);
    EXPECT_EQ(table->m_curKey, key);
    EXPECT_EQ(table->m_curCheck, check);
    // The other order reaches the same key.
    table->ToggleStone(board.data(), b);
    table->ToggleStone(board.data(), a);
    EXPECT_EQ(table->m_curKey, keyAB);
    EXPECT_EQ(table->m_curCheck, checkAB);
}

TEST_F(TranspositionTableTest, ProbeRules) {
    Hash(MakeBoard({{7, 7}}));
    struct Case {
        const char* name;
        std::int32_t kind;
        int storedDepth;
        int side, alpha, beta, depth;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"exact", TT_EXACT, 2, 0, -50, 50, 2, 10},
        {"exact answers shallower", TT_EXACT, 2, 0, -50, 50, 0, 10},
        {"shallower entry misses", TT_EXACT, 1, 0, -50, 50, 2, TT_MISS},
        {"other side misses", TT_EXACT, 2, 1, -50, 50, 2, TT_MISS},
        {"upper at alpha", TT_UPPER, 1, 0, 10, 50, 1, 10},
        {"upper above alpha", TT_UPPER, 1, 0, 9, 50, 1, TT_MISS},
        {"lower at beta", TT_LOWER, 1, 0, -50, 10, 1, 10},
        {"lower below beta", TT_LOWER, 1, 0, -50, 11, 1, TT_MISS},
    };
    for (const Case& c : cases) {
        table->StoreEntry(0, c.kind, 10, c.storedDepth);
        EXPECT_EQ(table->ProbeTable(c.side, c.alpha, c.beta, c.depth), c.expected) << c.name;
    }
}

TEST_F(TranspositionTableTest, NegativeValuesSurviveTheSixteenBitField) {
    Hash(MakeBoard({{1, 1}}));
    table->StoreEntry(1, TT_EXACT, -9999, 0);
    EXPECT_EQ(table->ProbeTable(1, -20000, 20000, 0), -9999);
    table->StoreEntry(1, TT_LOWER, -20000, 3);
    EXPECT_EQ(table->ProbeTable(1, -20000, -20000, 3), -20000);
}

TEST_F(TranspositionTableTest, SharedSlotGoesToTheLaterPosition) {
    // Find two one-stone positions whose keys share the low 20 bits is unlikely; instead make
    // the later store's check value differ by changing the offset: same slot, other position.
    const Board board = MakeBoard({{4, 4}});
    Hash(board);
    table->StoreEntry(0, TT_EXACT, 7, 1);
    const auto slotKey = table->m_curKey;
    table->m_curCheck ^= 0x1234;  // another position in the same slot
    table->StoreEntry(0, TT_EXACT, 8, 1);
    EXPECT_EQ(table->ProbeTable(0, -50, 50, 1), 8);
    table->m_curCheck ^= 0x1234;
    EXPECT_EQ(table->m_curKey, slotKey);
    EXPECT_EQ(table->ProbeTable(0, -50, 50, 1), TT_MISS);
}

TEST_F(TranspositionTableTest, EntriesOfEarlierSearchesMatchOnlyAfterARepeat) {
    // Each HashBoard below starts a search whose root is the board hashed.
    const Board x = MakeBoard({{7, 7}});
    const Board a = MakeBoard({{7, 7}}, {{8, 8}});

    Hash(x);  // search 1
    Hash(a);  // search 2
    table->StoreEntry(0, TT_EXACT, 33, 2);
    EXPECT_EQ(table->ProbeTable(0, -50, 50, 2), 33);

    Hash(a);  // search 3: the same position, but a new offset
    EXPECT_EQ(table->ProbeTable(0, -50, 50, 2), TT_MISS);

    Hash(a);  // search 4 follows two searches of one position: search 2's offset again
    EXPECT_EQ(table->ProbeTable(0, -50, 50, 2), 33);

    Hash(a);  // search 5: offset moves on
    EXPECT_EQ(table->ProbeTable(0, -50, 50, 2), TT_MISS);
}

}  // namespace
