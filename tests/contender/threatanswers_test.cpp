// The answers to a threat to win in two moves, against plain brute force: no move that stops the
// threat is left out of them.
#include "threatanswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bruteforce.h"

namespace contender {
namespace {

// 'x' for the side to move, 'o' for the other.
brute::Grid GridOf(const CThreatBoard& board) {
    brute::Grid grid;
    grid.fill('.');
    const Cell mine = board.ToMove() == 0 ? Cell::Side0 : Cell::Side1;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const Cell c = board.At(PointAt(x, y));
            if (c != Cell::Empty) grid[x + SIZE * y] = c == mine ? 'x' : 'o';
        }
    }
    return grid;
}

int GridIndex(int point) {
    return XOf(point) + SIZE * YOf(point);
}

// Whether, after the side to move plays `point`, the other side still wins in two moves: a move
// of its own, then a win by at most one four whatever the reply. Its candidates are the points
// where the board says it would reach a four-three or more; brute force decides each.
bool StillLosesAfter(CThreatBoard& board, int point) {
    board.Play(point);
    brute::Grid grid = GridOf(board);  // the other side is now 'x'
    std::vector<int> threats;
    board.PointsAtLeast(board.ToMove(), Level::FourThree, threats);
    bool loses = false;
    for (int q : threats) {
        if (brute::MoveWinsThenByFours(grid, 'x', GridIndex(q), 1)) {
            loses = true;
            break;
        }
    }
    board.Undo();
    return loses;
}

// A random walk of the kind real games take: every stone near the stones before it.
void PlayRandomNearStone(CThreatBoard& board, std::mt19937& rng) {
    int p;
    do {
        p = PointAt(static_cast<int>(rng() % SIZE), static_cast<int>(rng() % SIZE));
    } while (!board.IsEmpty(p) || (board.Stones() > 0 && !board.Near(p)));
    board.Play(p);
}

TEST(ThreatAnswers, EveryMoveThatStopsTheThreatIsAnAnswer) {
    std::mt19937 rng(20261218);
    int positions = 0, stoppers = 0;
    for (int game = 0; game < 400 && positions < 40; ++game) {
        CThreatBoard board;
        for (int stone = 0; stone < 40; ++stone) {
            const int me = board.ToMove();
            // A five to make or to stop is answered before any threat is looked at.
            if (board.AnyFivePoint(me) >= 0 || board.AnyFivePoint(1 - me) >= 0) break;
            CThreatAnswers answers;
            answers.Prepare(board);
            if (answers.Threatened() && stone % 3 == 0) {
                ++positions;
                std::vector<int> near;
                board.NearPoints(near);
                for (int p : near) {
                    // Fours of our own always answer; the question is about the quiet moves.
                    if (board.LevelAt(p, me) >= Level::Four) {
                        EXPECT_TRUE(answers.Answers(p));
                        continue;
                    }
                    if (StillLosesAfter(board, p)) continue;
                    ++stoppers;
                    EXPECT_TRUE(answers.Answers(p))
                        << "game " << game << " stone " << stone << ": " << XOf(p) << ","
                        << YOf(p) << " stops the threat";
                }
            }
            PlayRandomNearStone(board, rng);
        }
    }
    // The walk must have met threats, and moves that stop them, for the test to mean anything.
    EXPECT_GE(positions, 20);
    EXPECT_GE(stoppers, 40);
}

// Collect finds the answers from the threats alone; it must list exactly the near points that
// Answers accepts, or the quiescence would search other moves than the main search.
TEST(ThreatAnswers, CollectListsExactlyTheNearPointsThatAnswer) {
    std::mt19937 rng(20270103);
    int threatened = 0;
    for (int game = 0; game < 300; ++game) {
        CThreatBoard board;
        for (int stone = 0; stone < 60; ++stone) {
            const int me = board.ToMove();
            if (board.AnyFivePoint(me) >= 0 || board.AnyFivePoint(1 - me) >= 0) break;
            CThreatAnswers answers;
            answers.Prepare(board);
            std::vector<int> collected;
            answers.Collect(collected);
            std::vector<int> expected, near;
            board.NearPoints(near);
            for (int p : near) {
                if (answers.Answers(p)) expected.push_back(p);
            }
            std::sort(collected.begin(), collected.end());
            EXPECT_EQ(collected, expected) << "game " << game << " stone " << stone;
            threatened += answers.Threatened();
            PlayRandomNearStone(board, rng);
        }
    }
    // The walk must have met threatened positions for the comparison to mean anything.
    EXPECT_GE(threatened, 200);
}

}  // namespace
}  // namespace contender
