#include "positions.h"

#include <cstdint>

#include "eveluation.h"

namespace {

class FixedGenerator {
public:
    explicit FixedGenerator(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    int Below(int bound) {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 8) % static_cast<std::uint32_t>(bound));
    }

private:
    std::uint32_t m_state;
};

bool HoldsFive(const std::array<unsigned char, BOARD_CELLS>& board) {
    CEveluation evaluator;
    const int s = evaluator.Evaluate(board.data(), 0);
    return s == SCORE_FIVE || s == -SCORE_FIVE;
}

// Stones placed like a game: each one within two lines of an earlier stone, never making five.
std::array<unsigned char, BOARD_CELLS> ClusteredBoard(int stones, FixedGenerator& gen) {
    std::array<unsigned char, BOARD_CELLS> board;
    board.fill(NOSTONE);
    int placed = 0;
    int lastX = 7, lastY = 7;
    while (placed < stones) {
        int x = 7, y = 7;
        if (placed > 0) {
            // Grow from a random earlier stone's neighbourhood (here: around the last one or
            // the centre), which keeps the group compact like real play.
            const int baseX = gen.Below(3) == 0 ? 7 : lastX;
            const int baseY = baseX == 7 ? 7 : lastY;
            x = baseX + gen.Below(5) - 2;
            y = baseY + gen.Below(5) - 2;
        }
        if (x < 0 || x >= BOARD_SIZE || y < 0 || y >= BOARD_SIZE) continue;
        const int i = x + BOARD_SIZE * y;
        if (board[i] != NOSTONE) {
            lastX = 7 + gen.Below(7) - 3;
            lastY = 7 + gen.Below(7) - 3;
            continue;
        }
        // Code 0 is to move, so with an even count the sides are level and code 0 goes next.
        board[i] = static_cast<unsigned char>(placed % 2 == 0 ? 1 : 0);
        if (stones % 2 == 0) board[i] ^= 1;
        if (HoldsFive(board)) {
            board[i] = NOSTONE;
            lastX = 7 + gen.Below(9) - 4;
            lastY = 7 + gen.Below(9) - 4;
            continue;
        }
        lastX = x;
        lastY = y;
        ++placed;
    }
    return board;
}

std::vector<BenchPosition> MakeSuite() {
    std::vector<BenchPosition> suite;
    // Compact games of every length from the opening to the middle game.
    const int lengths[] = {2,  3,  4,  5,  6,  8,  10, 12, 14, 16,
                           18, 20, 24, 28, 32, 36, 40, 50, 60, 70};
    unsigned seed = 1;
    for (int stones : lengths) {
        for (int copy = 0; copy < 2; ++copy) {
            suite.push_back({"game" + std::to_string(stones) + "_" + std::to_string(copy),
                             BenchBoard(stones, seed++), 0});
        }
    }
    // Sparse boards whose stones sit near opposite corners: the widest candidate rectangle.
    const int corners[][4] = {{0, 0, 14, 14}, {14, 0, 0, 14}, {1, 1, 13, 13}, {0, 7, 14, 7},
                              {7, 0, 7, 14},  {2, 0, 12, 14}, {0, 14, 14, 1}, {1, 13, 13, 2}};
    for (const auto& c : corners) {
        std::array<unsigned char, BOARD_CELLS> board;
        board.fill(NOSTONE);
        board[c[0] + BOARD_SIZE * c[1]] = 1;
        board[c[2] + BOARD_SIZE * c[3]] = 0;
        suite.push_back({"corners_" + std::to_string(suite.size()), board, 0});
    }
    // The same, with a few stones in the middle as well.
    for (int k = 0; k < 4; ++k) {
        auto board = BenchBoard(6 + 2 * k, 100 + k);
        board[0] = board[0] == NOSTONE ? 1 : board[0];
        board[BOARD_CELLS - 1] = board[BOARD_CELLS - 1] == NOSTONE ? 0 : board[BOARD_CELLS - 1];
        suite.push_back({"spread_" + std::to_string(k), board, 0});
    }
    for (auto& position : suite) {
        position.stones = 0;
        for (unsigned char cell : position.board) position.stones += cell != NOSTONE;
    }
    return suite;
}

// The middle-game suite as games: each stone as two letters, column then row (a = 0), in the
// order played. The last stone is code 1's, so code 0 is to move.
constexpr const char* MIDGAME_GAMES[] = {
    "gfhfijhjhgggihjiigiifeedifiefhjjhhghfgfdhejdkcid",
    "hffhjjhgifgfihggigiigejhieidhefejgeddcgdkfhikg",
    "fhhjihjhiiighhhfgeghffggegkiljhdfefghggfdfgjgice",
    "ijgjifhiihiijigihgfieigfhkglgkghggfgfhefdehfhlfjdjckekfk",
    "hghjihiggfjihhiijhkhghfhfiifgigghfhejgijhkgjfjhiei",
    "ijfgfhjiggghhfiehieihhhgiijjihikjggjjhifjekilhkhkghj",
    "ihiihjgjhhhighfhhgfijigfgifkfjekigjfjgggjhkhhfgekiljjjjkiklhhlgmgkei",
    "jjjffhgggihhhjegijgjikjliiihhijihlkighfghgdgcgfihkhm",
    "hgfhggfjigfgfijgghifgigfhiiigjgkhhhjjfkejh"
    "hekhihehhkhfgeieeidhikfkhlimkilhkgijkfji",
    "hjfgjgfjfhggeggidfghcebdgjhhighiijiijjkjjijhlgkhihkgki",
    "hhjfggjjhgighfhiiefhffeegfefghgifiifihjiegjhjgkiiigeikfededggdijhehdejdk",
    "ighgfjfghhgijfggkeldihghgjiffihiijhjfhgfgeheehhkhfjh",
    "igijhgiiggfgjgkgihjhhjhighlfmejigigfhhkilijf",
    "gghjijighhiijhihifhiffjgeeddgjgijifhegfiei"
    "kflelgehefhgjeidfjdgfgfkdeghdcdbkgmgkhki",
    "fgiifhgififjghhhigffgghghfeigejhhiijgfgdehhedggjhjgkhldhcgegefde",
    "hihhfffhghfggiggfieihfhgigiiifgfgejhegdhieihfeheidicjfkghjehdifjgk",
    "fhjgfiffghhhhgiffjfkgiheejdkkhggiihihjgjiheg",
    "jgifggjjhhhgghihgigfjiiiigjfffhfkfijhjhefhegfefgidehdi",
    "ifhiigjfihiijihgjhhhhfhjhkgeijkhjjjkkjljffie",
    "ifggjihfiehgigihhhjfgihijghekhijghgflgidfgiifhffef",
    "ggghhgfhigfgjgkghhhiijfffiehiiihgijfjjkkhjgjgkflfjek",
    "fhighigjgifihjeghhhkehghiihgifggfgejdkgfjh"
    "gkkglfjikijjjkikjlijihfeiljmkjlijgfffdge",
    "hgfihhjihihfghihijfghjhkgjfjfhgiiijjjhgkjkklkglfiglgggjgjfeihllhkeldlefkikeh",
    "fgijifgfhgggghfiefdehhjehehffhehgdjgfedggjjhjfigfffdgeiehdegjddfddeegcihhicehcib",
    "fifgifjgghhggieggggfhiiihhihgjgkjidiehdgigfjhkil",
};

std::vector<BenchPosition> MakeMidgameSuite() {
    std::vector<BenchPosition> suite;
    for (const char* game : MIDGAME_GAMES) {
        const std::string moves = game;
        const int stones = static_cast<int>(moves.size() / 2);
        BenchPosition position{
            "mid" + std::to_string(suite.size() + 1) + "_" + std::to_string(stones), {}, stones};
        position.board.fill(NOSTONE);
        for (int k = 0; k < stones; ++k) {
            const int x = moves[2 * k] - 'a';
            const int y = moves[2 * k + 1] - 'a';
            position.board[x + BOARD_SIZE * y] = static_cast<unsigned char>((stones - k) % 2);
        }
        suite.push_back(position);
    }
    return suite;
}

}  // namespace

std::array<unsigned char, BOARD_CELLS> BenchBoard(int stones, unsigned seed) {
    FixedGenerator gen(seed);
    return ClusteredBoard(stones, gen);
}

const std::vector<BenchPosition>& BenchPositions() {
    static const std::vector<BenchPosition> suite = MakeSuite();
    return suite;
}

const std::vector<BenchPosition>& BenchMidgamePositions() {
    static const std::vector<BenchPosition> suite = MakeMidgameSuite();
    return suite;
}
