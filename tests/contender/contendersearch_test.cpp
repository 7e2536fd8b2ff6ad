// The contender's choice of move: wins played, threats answered by what stops them, and a legal
// move whatever stops the search.
#include "contendersearch.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "positions.h"

namespace contender {
namespace {

using contender_positions::GridOf;
using contender_positions::Position;

// Searches without a clock, to a small depth: what is checked here does not depend on time.
ThinkReport ThinkAbout(CContenderSearch& search, const brute::Grid& grid, int depth = 4) {
    ThinkLimits limits;
    limits.maxDepth = depth;
    return search.Think(brute::ToCells(grid), limits);
}

int IndexOf(Point p) {
    return p.x + SIZE * p.y;
}

struct DefenceCase {
    Position position;
    std::vector<Point> stops;  // every move after which the opponent has no win by fours
};

TEST(ContenderSearch, AWinByFoursOfTheOpponentIsStopped) {
    const DefenceCase cases[] = {
        {{"only one move stops it", "3,5 8,5 11,5 11,6 7,7 6,8 13,8 0,9 8,9 6,10 3,11 5,11 4,13",
          "7,4 10,4 6,5 0,7 1,7 2,7 6,7 10,7 4,8 11,9 4,10 7,10 4,12"},
         {{4, 7}}},
        {contender_positions::REAL_GAME_WHITE_TO_DEFEND,
         {{9, 3}, {6, 4}, {9, 4}, {10, 4}, {9, 7}, {9, 8}}},
    };
    for (const DefenceCase& c : cases) {
        brute::Grid grid = GridOf(c.position);
        // The facts of the case, by brute force: the opponent wins by fours if left alone, and
        // exactly the listed moves stop it.
        const brute::Grid swapped = brute::Swapped(grid);
        ASSERT_GE(brute::FewestFours(swapped, 'x', 8), 0) << c.position.name;
        for (const Point& stop : c.stops) {
            brute::Grid after = swapped;
            after[IndexOf(stop)] = 'o';
            ASSERT_LT(brute::FewestFours(after, 'x', 8), 0) << c.position.name;
        }
        CContenderSearch search;
        const ThinkReport report = ThinkAbout(search, grid);
        bool stops = false;
        for (const Point& stop : c.stops) stops = stops || (stop.x == report.move.x && stop.y == report.move.y);
        EXPECT_TRUE(stops) << c.position.name << ": played " << report.move.x << "," << report.move.y;
    }
}

using brute::Swapped;

bool NearStones(const brute::Grid& grid, int point) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = point % SIZE + dx, y = point / SIZE + dy;
            if (x >= 0 && x < SIZE && y >= 0 && y < SIZE && grid[x + SIZE * y] != '.') return true;
        }
    }
    return false;
}

// The opponent (to move in `opponentToMove`) has a move that wins by a threat and then fours,
// whatever the answer; with `throughCounterFours`, also where the answer is a run of fours of
// our own, each blocked, before the real answer.
bool OpponentWinsByAThree(brute::Grid opponentToMove, bool throughCounterFours = false) {
    for (int q = 0; q < SIZE * SIZE; ++q) {
        if (opponentToMove[q] != '.' || !NearStones(opponentToMove, q)) continue;
        const bool wins =
            throughCounterFours
                ? brute::MoveWinsThroughCounterFours(opponentToMove, 'x', q, VCT_FOURS)
                : brute::MoveWinsThenByFours(opponentToMove, 'x', q, VCT_FOURS);
        if (wins) return true;
    }
    return false;
}

// Where the opponent would win by a three and fours if left alone, no pass, cut or reduction of
// the search may let the move leave it so. Searched to depths where all of them are at work.
TEST(ContenderSearch, AWinByThreesOfTheOpponentIsStopped) {
    const Position cases[] = {
        {"two open twos crossing", "3,3 4,12 12,12 11,3", "7,7 8,7 9,8 9,9"},
        {"a diagonal and a row", "2,11 3,12 12,2 12,3", "5,5 6,6 8,7 9,7"},
    };
    for (const Position& c : cases) {
        const brute::Grid grid = GridOf(c);
        ASSERT_TRUE(OpponentWinsByAThree(Swapped(grid))) << c.name;
        for (const int depth : {3, 5, 7}) {
            CContenderSearch search;
            const ThinkReport report = ThinkAbout(search, grid, depth);
            brute::Grid after = grid;
            ASSERT_EQ(after[IndexOf(report.move)], '.') << c.name;
            after[IndexOf(report.move)] = 'x';
            EXPECT_FALSE(OpponentWinsByAThree(Swapped(after)))
                << c.name << " at depth " << depth << ": played " << report.move.x << ","
                << report.move.y;
        }
    }
}

// From a game against Rapfi at 5 s a move: black faces a win by fours, and 4,6 stops it but
// leaves white a three that no answer survives (Rapfi found the mate at once). Of the moves that
// stop the fours, one that also stops the threes is played.
TEST(ContenderSearch, AStopOfTheOpponentsFoursThatLeavesItsThreesIsNotPlayed) {
    const Position position{
        "stopping the fours leaves a three",
        "8,3 5,4 10,4 7,5 6,6 9,6 2,7 7,7 8,7 9,7 3,8 6,8 3,9 4,9 5,9 8,9 5,10",
        "7,4 8,4 9,4 6,5 1,6 3,6 5,6 8,6 4,7 6,7 10,7 4,8 7,8 8,8 2,9 4,10 6,11"};
    const brute::Grid grid = GridOf(position);
    // The facts of the case, by brute force.
    ASSERT_GE(brute::FewestFours(Swapped(grid), 'x', 8), 0);
    brute::Grid trap = grid;
    trap[IndexOf({4, 6})] = 'x';
    ASSERT_LT(brute::FewestFours(Swapped(trap), 'x', 8), 0);
    ASSERT_TRUE(OpponentWinsByAThree(Swapped(trap), true));
    for (const int depth : {2, 4, 6}) {
        CContenderSearch search;
        const ThinkReport report = ThinkAbout(search, grid, depth);
        brute::Grid after = grid;
        ASSERT_EQ(after[IndexOf(report.move)], '.');
        after[IndexOf(report.move)] = 'x';
        EXPECT_LT(brute::FewestFours(Swapped(after), 'x', 8), 0)
            << "depth " << depth << ": played " << report.move.x << "," << report.move.y;
        EXPECT_FALSE(OpponentWinsByAThree(Swapped(after), true))
            << "depth " << depth << ": played " << report.move.x << "," << report.move.y;
    }
}

TEST(ContenderSearch, AProvenWinIsPlayedAtOnce) {
    const Position cases[] = {
        contender_positions::REAL_GAME_BEFORE_FOUR_THREE,
        {"a four on offer to an open three", "5,7 6,7 7,7 8,7", "5,8 6,8 7,8 10,10"},
    };
    for (const Position& c : cases) {
        brute::Grid grid = GridOf(c);
        CContenderSearch search;
        const ThinkReport report = ThinkAbout(search, grid);
        EXPECT_EQ(report.depth, 0) << c.name;
        EXPECT_GT(report.value, PROVEN_SCORE) << c.name;
        // The move wins by fours (or is the five itself).
        grid[IndexOf(report.move)] = 'x';
        const std::vector<int> fives = brute::FivePoints(grid, 'x');
        const bool five = brute::MakesFive(grid, IndexOf(report.move), 'x');
        EXPECT_TRUE(five || !fives.empty()) << c.name;
    }
}

TEST(ContenderSearch, NoWinIsClaimedThatALateDefenceStops) {
    const Position& c = contender_positions::REAL_GAME_LATE_DEFENCE;
    const Point threat{3, 10}, defence{3, 9};
    // The facts, by brute force: after 3,10 black wins by fours unless stopped, and white's 3,9
    // stops it.
    brute::Grid grid = GridOf(c);
    grid[IndexOf(threat)] = 'x';
    EXPECT_TRUE(brute::WinsByFours(grid, 'x', 8));
    grid[IndexOf(defence)] = 'o';
    EXPECT_FALSE(brute::WinsByFours(grid, 'x', 8));
    // So the search, which searches only the first few quiet moves of a node, must not call
    // 3,10 a proven win when those few all lose.
    for (int depth = 1; depth <= 4; ++depth) {
        CContenderSearch search;
        const ThinkReport report = ThinkAbout(search, GridOf(c), depth);
        const bool threatPlayed = report.move.x == threat.x && report.move.y == threat.y;
        EXPECT_FALSE(threatPlayed && report.value > PROVEN_SCORE) << "depth " << depth;
    }
}

TEST(ContenderSearch, NoWinIsScoredWhereADefenceLiesBeyondTheSearchedMoves) {
    const Position& c = contender_positions::REAL_GAME_DEFENCE_BEYOND_WIDTH;
    const Point attack{9, 8}, defence{9, 9};
    // The fact, by brute force: after 9,8 and white's 9,9, no move of black's wins with fours to
    // follow it whatever white replies, which is all that these shallow searches could prove.
    brute::Grid grid = GridOf(c);
    grid[IndexOf(attack)] = 'x';
    grid[IndexOf(defence)] = 'o';
    for (int p = 0; p < SIZE * SIZE; ++p) {
        EXPECT_FALSE(brute::MoveWinsThenByFours(grid, 'x', p, 4)) << "black wins by " << p;
    }
    // So the position is not won as far as these depths can tell, and no score of a won game
    // may come out, proven or presumed: evaluations stay far below this.
    constexpr int ONLY_A_WIN_SCORES_THIS = 10'000;
    for (int depth = 1; depth <= 4; ++depth) {
        CContenderSearch search;
        const ThinkReport report = ThinkAbout(search, GridOf(c), depth);
        EXPECT_LT(report.value, ONLY_A_WIN_SCORES_THIS)
            << "depth " << depth << ": " << report.move.x << "," << report.move.y;
    }
}

TEST(ContenderSearch, NoWinIsClaimedThatAQuietDefenceOfAFourThreeStops) {
    const Position& c = contender_positions::REAL_GAME_QUIET_DEFENCE;
    // The facts, by brute force, on the line the search took for a win: if white answers it
    // with the quiet 5,4, black's four-three 10,7 leaves a single point for five (8,7), and
    // white's block there is a four of white's, which black must block in turn.
    brute::Grid grid = GridOf(c);
    const char* line[] = {"x4,5", "o4,6", "x6,7", "o6,5", "x9,8", "o4,12", "x5,11",
                          "o5,4", "x10,7"};
    for (const char* stone : line) {
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(stone + 1, "%d,%d", &x, &y), 2);
        grid[IndexOf({x, y})] = stone[0];
    }
    EXPECT_EQ(brute::FivePoints(grid, 'x'), std::vector<int>{IndexOf({8, 7})});
    grid[IndexOf({8, 7})] = 'o';
    EXPECT_EQ(brute::FivePoints(grid, 'o'), std::vector<int>{IndexOf({4, 3})});
    // So losing to every block of the four-three proves nothing, and no depth may call 4,5 (or
    // any move) a proven win.
    for (int depth = 1; depth <= 4; ++depth) {
        CContenderSearch search;
        const ThinkReport report = ThinkAbout(search, GridOf(c), depth);
        EXPECT_LE(report.value, PROVEN_SCORE)
            << "depth " << depth << ": " << report.move.x << "," << report.move.y;
    }
}

TEST(ContenderSearchTable, KeepsToTheMemoryItIsGiven) {
    constexpr std::size_t DEFAULT = std::size_t{1} << 22;  // 64 MB
    constexpr std::size_t SMALLEST = std::size_t{1} << 12;
    const std::size_t entryBytes = 16;  // a key, a value, a move and three small fields
    const struct {
        std::size_t bytes;
        std::size_t entries;
    } cases[] = {
        {0, DEFAULT},
        {1, SMALLEST},
        {SMALLEST * entryBytes - 1, SMALLEST},
        {SMALLEST * entryBytes * 2, SMALLEST * 2},
        {SMALLEST * entryBytes * 3, SMALLEST * 2},
        {DEFAULT * entryBytes - 1, DEFAULT / 2},
        {DEFAULT * entryBytes, DEFAULT},
        {std::size_t{1} << 40, DEFAULT},
    };
    for (const auto& c : cases) {
        const std::size_t entries = CContenderSearch::TableEntriesFor(c.bytes);
        EXPECT_EQ(entries, c.entries) << c.bytes;
        EXPECT_EQ(entries & (entries - 1), 0u) << c.bytes;
    }
}

TEST(ContenderSearchTable, IsBuiltAtTheSizeItIsGiven) {
    // A brain under a memory limit must never hold the default table, not even for a moment.
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{1} << 20}) {
        const CContenderSearch search(bytes);
        EXPECT_EQ(search.TableEntries(), CContenderSearch::TableEntriesFor(bytes)) << bytes;
    }
}

TEST(ContenderSearchTable, AResizedTableStillGivesLegalMoves) {
    // From the default to the smallest and back, with a move searched in between: the slot of a
    // key must follow the table's size.
    const brute::Grid grid = brute::FromLists("7,7 8,8 6,9", "8,7 7,8 9,6");
    CContenderSearch search;
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{1} << 20, std::size_t{0}}) {
        search.SetTableMemory(bytes);
        EXPECT_EQ(search.TableEntries(), CContenderSearch::TableEntriesFor(bytes));
        const ThinkReport report = ThinkAbout(search, grid, 5);
        ASSERT_GE(report.move.x, 0);
        EXPECT_EQ(grid[IndexOf(report.move)], '.');
    }
}

TEST(ContenderSearch, AStopBeforeTheSearchStillGivesALegalMove) {
    const brute::Grid grid = brute::FromLists("7,7 8,8 6,9", "8,7 7,8 9,6");
    std::atomic<bool> stop{true};
    ThinkLimits limits;
    limits.stop = &stop;
    CContenderSearch search;
    const ThinkReport report = search.Think(brute::ToCells(grid), limits);
    ASSERT_GE(report.move.x, 0);
    EXPECT_EQ(grid[IndexOf(report.move)], '.');
}

// The last word heard is the move played: when a depth cut short found a better move than the
// last whole depth, the report names that depth and says "cut". A node limit cuts the search at
// the same point on any machine.
TEST(ContenderSearch, TheLastReportNamesTheMovePlayedAndACutDepth) {
    const std::vector<std::pair<std::string, std::string>> quiet = {
        {"7,7 8,8 6,9", "8,7 7,8 9,6"},
        {"7,7 8,6 6,8 9,9", "8,7 7,8 6,6 9,7"},
        {"7,7 7,9 8,8 5,7 9,6", "6,6 8,7 6,8 7,8 9,9"},
        {"7,7 8,9 6,7 9,6 10,7", "8,8 7,8 6,8 9,8 5,6"},
    };
    int cuts = 0;
    for (const auto& [toMove, opponent] : quiet) {
        for (std::uint64_t nodes = 1000; nodes <= 256000; nodes *= 2) {
            SCOPED_TRACE(toMove + " / " + opponent + ", " + std::to_string(nodes) + " nodes");
            ThinkLimits limits;
            limits.maxNodes = nodes;
            std::vector<ThinkReport> heard;
            CContenderSearch search;
            const ThinkReport result =
                search.Think(brute::ToCells(brute::FromLists(toMove, opponent)), limits,
                             [&](const ThinkReport& r) { heard.push_back(r); });
            ASSERT_FALSE(heard.empty());
            const ThinkReport& last = heard.back();
            EXPECT_EQ(last.move.x, result.move.x);
            EXPECT_EQ(last.move.y, result.move.y);
            if (std::string(last.reason) != "cut") continue;
            ++cuts;
            ASSERT_GE(heard.size(), 2u);
            const ThinkReport& whole = heard[heard.size() - 2];
            EXPECT_EQ(last.depth, whole.depth + 1);
            EXPECT_TRUE(last.move.x != whole.move.x || last.move.y != whole.move.y);
        }
    }
    // Without a case that cut a depth the checks above would prove nothing of it.
    EXPECT_GT(cuts, 0);
}

TEST(ContenderSearch, ConsecutiveMovesOfOneGameAreLegal) {
    // The table carried from move to move must not answer for a position it never saw.
    brute::Grid grid = brute::FromLists("7,7", "8,8");
    CContenderSearch search;
    char side = 'x';
    for (int move = 0; move < 12; ++move) {
        const brute::Grid view = side == 'o' ? brute::Swapped(grid) : grid;
        // A short clock keeps the proofs brief; any move it brings must be legal.
        ThinkLimits limits;
        limits.maxDepth = 3;
        limits.softDeadline = SteadyClock::now() + std::chrono::milliseconds(40);
        limits.deadline = limits.softDeadline + std::chrono::milliseconds(40);
        const ThinkReport report = search.Think(brute::ToCells(view), limits);
        ASSERT_GE(report.move.x, 0);
        ASSERT_EQ(grid[IndexOf(report.move)], '.') << "move " << move;
        grid[IndexOf(report.move)] = side;
        if (brute::MakesFive(grid, IndexOf(report.move), side)) break;
        side = side == 'x' ? 'o' : 'x';
    }
}

}  // namespace
}  // namespace contender
