// The threat solvers against brute force: every win they claim exists, and the wins brute force
// finds within a few fours they find too.
#include "threatsolver.h"

#include <gtest/gtest.h>

#include <random>

#include "positions.h"

namespace contender {
namespace {

using contender_positions::GridOf;
using contender_positions::Position;

CThreatBoard BoardOf(const brute::Grid& grid) {
    // The side to move plays first, so that it is to move again when the stones are down.
    CThreatBoard board;
    std::vector<int> mine, theirs;
    for (int i = 0; i < SIZE * SIZE; ++i) {
        if (grid[i] == 'x') mine.push_back(PointAt(i % SIZE, i / SIZE));
        if (grid[i] == 'o') theirs.push_back(PointAt(i % SIZE, i / SIZE));
    }
    std::size_t m = 0, t = 0;
    if (theirs.size() > mine.size()) board.Pass();
    while (m < mine.size() || t < theirs.size()) {
        if (board.ToMove() == 0 && m < mine.size()) board.Play(mine[m++]);
        else if (board.ToMove() == 1 && t < theirs.size()) board.Play(theirs[t++]);
        else board.Pass();
    }
    if (board.ToMove() != 0) board.Pass();
    return board;
}

int GridIndex(int point) {
    return XOf(point) + SIZE * YOf(point);
}

struct VcfCase {
    Position position;
    int fewestFours;  // the winning move that makes two fives at once counts as one
};

// Wins by fours of 3 to 15 plies (a win of f fours takes 2f + 1 plies), from self-made games.
const VcfCase VCF_CASES[] = {
    {{"3 plies", "1,2 5,3 3,4 5,4 9,4 10,4 6,5 8,5 9,6 7,7 10,7 13,7",
      "4,0 5,2 7,3 8,3 4,4 6,4 1,5 9,5 13,5 5,7 9,7 11,7"}, 1},
    {{"5 plies", "12,5 5,6 7,7 10,7 12,7 10,8 13,8 9,9 13,9 13,10 11,11 9,14 14,14",
      "8,3 7,5 8,5 8,7 11,7 13,7 11,10 12,11 14,11 10,12 11,12 13,13 13,14"}, 2},
    {{"7 plies", "13,0 7,2 3,3 9,3 5,5 6,5 12,5 2,6 9,6 10,6 4,7 7,7 11,7 0,8 5,9 10,9",
      "12,1 10,2 1,4 7,4 0,5 1,6 3,7 5,7 8,7 10,7 6,8 9,8 4,9 4,10 3,11 5,11"}, 3},
    {{"9 plies", "8,2 4,4 6,4 4,6 5,7 7,7 9,9 11,11 5,13 5,14",
      "8,1 6,5 5,6 6,6 1,8 7,9 3,10 2,11 5,11 3,13"}, 4},
    {{"11 plies", "7,0 2,2 7,2 11,3 1,4 10,4 8,5 2,6 6,6 7,7 8,7 9,8 0,9 5,9 7,9 7,12 10,12",
      "11,2 7,3 8,3 9,3 4,4 6,4 11,4 13,4 7,5 3,6 2,7 3,8 8,8 9,9 9,10 8,11 5,14"}, 5},
    {{"13 plies", "3,4 3,6 6,6 9,6 7,7 5,8 7,8 9,8 5,9 8,9 9,9 10,9 7,11 4,12 8,12 9,14",
      "5,5 8,5 5,6 8,7 4,8 8,8 6,9 7,9 3,10 9,10 6,11 8,11 9,11 6,12 11,12 8,13"}, 6},
    {{"15 plies", "0,2 7,2 1,5 8,5 4,6 5,6 8,6 7,7 9,7 3,8 4,10 7,10 0,12 3,12 4,12",
      "11,3 12,3 1,4 3,4 7,4 10,4 3,6 6,6 9,6 2,8 1,9 4,9 8,9 5,12 1,14"}, 7},
    {{"the real game's four-three", contender_positions::REAL_GAME_BEFORE_FOUR_THREE.toMove,
      contender_positions::REAL_GAME_BEFORE_FOUR_THREE.opponent}, 1},
};

TEST(Vcf, ProvesEveryWinOfTheTableWithAMoveThatKeepsIt) {
    for (const VcfCase& c : VCF_CASES) {
        brute::Grid grid = GridOf(c.position);
        ASSERT_EQ(brute::FewestFours(grid, 'x', c.fewestFours), c.fewestFours) << c.position.name;
        CThreatBoard board = BoardOf(grid);
        CThreatSolver solver;
        int move = -1;
        ASSERT_TRUE(solver.Vcf(board, 20, 10'000'000, move)) << c.position.name;
        ASSERT_TRUE(board.IsEmpty(move) && board.OnBoard(move)) << c.position.name;
        // The move is a four (or better), and after the one reply it allows the win remains.
        grid[GridIndex(move)] = 'x';
        const std::vector<int> fives = brute::FivePoints(grid, 'x');
        ASSERT_FALSE(fives.empty()) << c.position.name;
        if (fives.size() == 1) {
            grid[fives.front()] = 'o';
            EXPECT_TRUE(brute::WinsByFours(grid, 'x', c.fewestFours + 4)) << c.position.name;
        }
    }
}

// Rapfi's deciding blow in that game made two threats at once (a four with a second four or an
// open three): the solver finds that very move.
TEST(Vcf, TheRealGamesDecidingBlowIsFound) {
    const brute::Grid grid = GridOf(contender_positions::REAL_GAME_BEFORE_FOUR_THREE);
    CThreatBoard board = BoardOf(grid);
    CThreatSolver solver;
    int move = -1;
    ASSERT_TRUE(solver.Vcf(board, 20, 1'000'000, move));
    EXPECT_EQ(XOf(move), 6);
    EXPECT_EQ(YOf(move), 3);
    EXPECT_GE(board.LevelAt(move, 0), Level::FourThree);
}

// Random positions of 8 to 30 stones, clustered as in games, with no five and none on offer.
std::vector<brute::Grid> RandomPositions(unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::vector<brute::Grid> positions;
    while (static_cast<int>(positions.size()) < count) {
        brute::Grid g;
        g.fill('.');
        const int stones = 8 + static_cast<int>(rng() % 12) * 2;
        g[7 + 7 * brute::N] = 'x';
        char side = 'o';
        for (int placed = 1; placed < stones;) {
            const int p = static_cast<int>(rng() % (brute::N * brute::N));
            if (g[p] != '.' || brute::MakesFive(g, p, side)) continue;
            bool near = false;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int x = p % brute::N + dx, y = p / brute::N + dy;
                    near = near || (x >= 0 && x < brute::N && y >= 0 && y < brute::N &&
                                    g[x + brute::N * y] != '.');
                }
            }
            if (!near) continue;
            g[p] = side;
            side = side == 'x' ? 'o' : 'x';
            ++placed;
        }
        if (!brute::FivePoints(g, 'x').empty() || !brute::FivePoints(g, 'o').empty()) continue;
        positions.push_back(g);
    }
    return positions;
}

TEST(Vcf, ClaimsNoWinThatBruteForceDenies) {
    int claims = 0;
    int shortWins = 0;
    for (brute::Grid& grid : RandomPositions(5, 400)) {
        CThreatBoard board = BoardOf(grid);
        CThreatSolver solver;
        int move = -1;
        const bool claimed = solver.Vcf(board, 6, 10'000'000, move);
        ASSERT_FALSE(solver.RanOut());
        const int fewest = brute::FewestFours(grid, 'x', claimed ? 7 : 3);
        if (claimed) {
            ++claims;
            EXPECT_GE(fewest, 0) << "a win by fours claimed where none exists";
        } else {
            EXPECT_LT(fewest, 0) << "a win by " << fewest << " fours missed";
        }
        shortWins += fewest >= 0;
    }
    // The sample has to hold wins for the check to mean anything.
    EXPECT_GT(claims, 20);
    EXPECT_GT(shortWins, 20);
}

TEST(Vct, ProvesWinsThatNeedAThreeFirst) {
    const Position cases[] = {
        {"two open twos crossing", "7,7 8,7 9,8 9,9", "3,3 4,12 12,12 11,3"},
        {"a diagonal and a row", "5,5 6,6 8,7 9,7", "2,11 3,12 12,2 12,3"},
        {"the real game's three", contender_positions::REAL_GAME_BEFORE_THREE.toMove,
         contender_positions::REAL_GAME_BEFORE_THREE.opponent},
    };
    for (const Position& c : cases) {
        brute::Grid grid = GridOf(c);
        // Not a win by fours alone, but one threat then fours, whatever the defence.
        ASSERT_LT(brute::FewestFours(grid, 'x', 6), 0) << c.name;
        CThreatBoard board = BoardOf(grid);
        CThreatSolver solver;
        int move = -1;
        ASSERT_TRUE(solver.Vct(board, 4, 10'000'000, move)) << c.name;
        int dummy = -1;
        EXPECT_FALSE(solver.Vcf(board, 20, 10'000'000, dummy)) << c.name;
    }
}

TEST(Vct, ClaimsNoWinThatBruteForceDenies) {
    int claims = 0;
    for (brute::Grid& grid : RandomPositions(9, 200)) {
        CThreatBoard board = BoardOf(grid);
        CThreatSolver solver;
        int move = -1;
        // One threat, then fours: what the brute force below can afford to check.
        if (!solver.Vct(board, 1, 10'000'000, move)) continue;
        ASSERT_FALSE(solver.RanOut());
        ++claims;
        // The move it names wins against every reply on the board.
        EXPECT_TRUE(brute::MoveWinsThroughCounterFours(grid, 'x', GridIndex(move), VCT_FOURS + 1));
    }
    EXPECT_GT(claims, 10);
}

// A solver keeps what it proved, wins and failures alike, from one position to the next: asked
// about positions that share their lines with ones it has seen, it answers as a fresh one does.
TEST(Vct, ASolverThatKeepsWhatItProvedAnswersAsAFreshOne) {
    CThreatSolver kept;
    int wins = 0;
    // Positions won with three threats and not with one: where the number of threats allowed
    // decides, and a proof kept from a longer search could wrongly stand in for a shorter one.
    int longerWins = 0;
    for (brute::Grid& grid : RandomPositions(13, 40)) {
        std::vector<brute::Grid> family = {grid};
        for (int q = 0, added = 0; q < SIZE * SIZE && added < 8; ++q) {
            if (grid[q] != '.' || brute::MakesFive(grid, q, 'x')) continue;
            brute::Grid after = grid;
            after[q] = 'x';
            // The other side is to move after the stone: seen from it, x is the opponent.
            family.push_back(brute::Swapped(after));
            ++added;
        }
        // Each position with three threats, then with one: what was proved with more threats
        // must not stand in for a proof with fewer.
        for (const int threats : {3, 1}) {
            for (const brute::Grid& position : family) {
                CThreatBoard board = BoardOf(position);
                int keptMove = -1, freshMove = -1;
                const bool keptWins = kept.Vct(board, threats, 10'000'000, keptMove);
                ASSERT_FALSE(kept.RanOut());
                CThreatSolver fresh;
                const bool freshWins = fresh.Vct(board, threats, 10'000'000, freshMove);
                ASSERT_FALSE(fresh.RanOut());
                EXPECT_EQ(keptWins, freshWins) << threats << " threats";
                if (threats == 1 && !freshWins) {
                    CThreatSolver longer;
                    int unused = -1;
                    longerWins += longer.Vct(board, 3, 10'000'000, unused);
                }
                if (keptWins) {
                    ++wins;
                    EXPECT_EQ(position[GridIndex(keptMove)], '.');
                }
            }
        }
    }
    EXPECT_GT(wins, 10);
    EXPECT_GT(longerWins, 0);
}

// Plays out a claimed win: the solver names every move of the attacker, and each defence is
// tried on every empty point of the board (a reply that leaves a five of the attacker's on offer
// unblocked loses to it at once). Only the defender's side is searched in full, which is where a
// rule for the defences could leave one out.
class WinPlayedOut {
public:
    WinPlayedOut(const brute::Grid& grid, int threats)
        : m_grid(grid), m_board(BoardOf(grid)), m_nThreats(threats) {}

    bool AttackerWins(int pliesLeft) {
        if (!brute::FivePoints(m_grid, 'x').empty()) return true;
        if (pliesLeft <= 0) return false;
        int move = -1;
        if (!m_solver.Vct(m_board, m_nThreats, 1'000'000, move) || move < 0) return false;
        if (m_board.LevelAt(move, 0) < Level::OpenThree) ++m_nPlainMoves;
        Put(GridIndex(move), 'x');
        const bool won = DefenderLoses(pliesLeft - 1);
        TakeBack(GridIndex(move));
        return won;
    }
    // Attacker's moves that made no threat of their own: the blocks of a four.
    int PlainMoves() const { return m_nPlainMoves; }

private:
    bool DefenderLoses(int pliesLeft) {
        if (!brute::FivePoints(m_grid, 'o').empty()) return false;
        const std::vector<int> fives = brute::FivePoints(m_grid, 'x');
        if (fives.size() >= 2) return true;
        for (int r = 0; r < brute::N * brute::N; ++r) {
            if (m_grid[r] != '.' || (fives.size() == 1 && r != fives.front())) continue;
            Put(r, 'o');
            const bool won = AttackerWins(pliesLeft - 1);
            TakeBack(r);
            if (!won) return false;
        }
        return true;
    }
    void Put(int index, char side) {
        m_grid[index] = side;
        m_board.Play(PointAt(index % brute::N, index / brute::N));
    }
    void TakeBack(int index) {
        m_grid[index] = '.';
        m_board.Undo();
    }

    brute::Grid m_grid;
    CThreatBoard m_board;
    CThreatSolver m_solver;
    int m_nThreats;
    int m_nPlainMoves = 0;
};

struct ThreatWin {
    brute::Grid grid;
    int move;  // the first move of the win the solver found
};

// Random positions where the solver proves a win with at most `threats` threats but there is no
// win by fours alone: the wins that need a three.
std::vector<ThreatWin> WinsNeedingAThree(unsigned seed, int count, int threats) {
    std::vector<ThreatWin> wins;
    for (brute::Grid& grid : RandomPositions(seed, count)) {
        CThreatBoard board = BoardOf(grid);
        CThreatSolver solver;
        int move = -1;
        if (!solver.Vct(board, threats, 10'000'000, move)) continue;
        int fourMove = -1;
        if (solver.Vcf(board, VCT_FOURS, 10'000'000, fourMove)) continue;
        wins.push_back({grid, move});
    }
    return wins;
}

// Two threats, with the defender's fours in between: every win claimed holds against every
// defence, and some of them go on after a plain block of the defender's four, while a three of
// the attacker's still stands.
TEST(Vct, AWinGoingOnAfterAPlainBlockHoldsAgainstEveryDefence) {
    const std::vector<ThreatWin> wins = WinsNeedingAThree(11, 300, 2);
    int plainBlocks = 0;
    for (const ThreatWin& win : wins) {
        WinPlayedOut game(win.grid, 2);
        EXPECT_TRUE(game.AttackerWins(40)) << "claimed " << XOf(win.move) << "," << YOf(win.move);
        plainBlocks += game.PlainMoves() > 0;
    }
    EXPECT_GT(wins.size(), 10u);
    EXPECT_GT(plainBlocks, 0);
}

// Allowed many threats, the solver still names a move of the shortest win when a short one exists:
// a long win found first would give the opponent more chances to slip out of a proof's limits.
TEST(Vct, AllowedManyThreatsItStillPlaysTheShortestWin) {
    const std::vector<ThreatWin> shortWins = WinsNeedingAThree(9, 200, 1);
    for (const ThreatWin& win : shortWins) {
        brute::Grid grid = win.grid;
        CThreatBoard board = BoardOf(grid);
        CThreatSolver solver;
        int move = -1;
        ASSERT_TRUE(solver.Vct(board, 6, 10'000'000, move));
        EXPECT_TRUE(brute::MoveWinsThroughCounterFours(grid, 'x', GridIndex(move), VCT_FOURS + 1))
            << "played " << XOf(move) << "," << YOf(move);
    }
    EXPECT_GT(shortWins.size(), 5u);
}

}  // namespace
}  // namespace contender
