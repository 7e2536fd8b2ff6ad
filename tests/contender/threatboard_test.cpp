// The board's shapes, levels and sums, kept stone by stone, against the same board built afresh.
#include "threatboard.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace contender {
namespace {

// A board set up from scratch with the stones of `board`, in the same order.
CThreatBoard Rebuilt(const CThreatBoard& board) {
    CThreatBoard fresh;
    const int start = board.Stones() % 2 == board.ToMove() ? 0 : 1;
    if (start == 1) fresh.Pass();
    for (int p : board.Moves()) fresh.Play(p);
    return fresh;
}

void ExpectSame(const CThreatBoard& a, const CThreatBoard& b, int step) {
    ASSERT_EQ(a.Hash(), b.Hash()) << "step " << step;
    for (int side = 0; side < 2; ++side) {
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                if (a.IsEmpty(PointAt(x, y))) {
                    ASSERT_EQ(a.ValueAt(PointAt(x, y), side), b.ValueAt(PointAt(x, y), side));
                }
            }
        }
        for (int level = 0; level < LEVELS; ++level) {
            ASSERT_EQ(a.CountAtLevel(side, static_cast<Level>(level)),
                      b.CountAtLevel(side, static_cast<Level>(level)))
                << "step " << step;
        }
        for (bool toMove : {true, false}) {
            ASSERT_EQ(a.ShapeWorth(side, toMove), b.ShapeWorth(side, toMove)) << "step " << step;
        }
    }
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const int p = PointAt(x, y);
            ASSERT_EQ(a.At(p), b.At(p));
            ASSERT_EQ(a.Near(p), b.Near(p)) << x << "," << y;
            // Shapes are kept for empty points only.
            if (!a.IsEmpty(p)) continue;
            for (int side = 0; side < 2; ++side) {
                ASSERT_EQ(a.LevelAt(p, side), b.LevelAt(p, side)) << x << "," << y;
                for (int line = 0; line < 4; ++line) {
                    ASSERT_EQ(a.ShapeAt(p, side, line), b.ShapeAt(p, side, line));
                }
            }
        }
    }
}

// An empty point for the next stone: clustered play, edges included, as in real games.
int ClusteredPoint(const CThreatBoard& board, std::mt19937& rng) {
    int p;
    do {
        const int x = static_cast<int>(rng() % SIZE), y = static_cast<int>(rng() % SIZE);
        p = PointAt(x, y);
    } while (!board.IsEmpty(p) || (board.Stones() > 0 && !board.Near(p) && rng() % 4 != 0));
    return p;
}

TEST(ThreatBoard, StoneByStoneMatchesABoardBuiltAfresh) {
    std::mt19937 rng(17);
    for (int game = 0; game < 6; ++game) {
        CThreatBoard board;
        for (int step = 0; step < 90; ++step) {
            board.Play(ClusteredPoint(board, rng));
            if (step % 7 == 0) ExpectSame(board, Rebuilt(board), step);
        }
        // Taking every stone back returns to the empty board exactly.
        while (board.Stones() > 0) {
            board.Undo();
            if (board.Stones() % 11 == 0) ExpectSame(board, Rebuilt(board), board.Stones());
        }
        ExpectSame(board, CThreatBoard(), -1);
    }
}

// As a search uses it: stones put down and taken back in any mix, a few deep and then many.
TEST(ThreatBoard, StonesPutDownAndTakenBackInAnyMixMatchABoardBuiltAfresh) {
    std::mt19937 rng(41);
    CThreatBoard board;
    for (int step = 0; step < 3000; ++step) {
        const bool back = board.Stones() > 0 && (board.Stones() >= 120 || rng() % 5 < 2);
        if (back) {
            board.Undo();
        } else {
            board.Play(ClusteredPoint(board, rng));
        }
        if (step % 37 == 0) ExpectSame(board, Rebuilt(board), step);
    }
    while (board.Stones() > 0) board.Undo();
    ExpectSame(board, CThreatBoard(), -1);
}

// The lists the searches ask for, against a plain look at every point of the board: the board
// looks only near its stones, and must miss nothing there, while stones come and go.
void ExpectListsOfEveryPoint(const CThreatBoard& board, int step) {
    std::vector<int> near, expectedNear, list;
    board.NearPoints(near);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            if (board.IsEmpty(PointAt(x, y)) && board.Near(PointAt(x, y))) expectedNear.push_back(PointAt(x, y));
        }
    }
    ASSERT_EQ(near, expectedNear) << "step " << step;
    for (int side = 0; side < 2; ++side) {
        for (const Level level : {Level::Low, Level::Three, Level::OpenThree, Level::Four, Level::OpenFour,
                                  Level::Five}) {
            std::vector<int> expected;
            for (int y = 0; y < SIZE; ++y) {
                for (int x = 0; x < SIZE; ++x) {
                    const int p = PointAt(x, y);
                    if (board.IsEmpty(p) && board.LevelAt(p, side) >= level) expected.push_back(p);
                }
            }
            board.PointsAtLeast(side, level, list);
            ASSERT_EQ(list, expected) << "step " << step << " level " << static_cast<int>(level);
            ASSERT_EQ(board.FirstPointAtLeast(side, level), expected.empty() ? -1 : expected.front());
            if (level == Level::Five) {
                ASSERT_EQ(board.AnyFivePoint(side), expected.empty() ? -1 : expected.front());
            }
        }
    }
}

TEST(ThreatBoard, ListsHoldEveryPointOfTheirKind) {
    std::mt19937 rng(29);
    for (int game = 0; game < 8; ++game) {
        CThreatBoard board;
        ExpectListsOfEveryPoint(board, -1);
        // Games that start anywhere, corners and edges included, so that the stones' surroundings
        // reach the rim on every side.
        for (int step = 0; step < 70; ++step) {
            int p;
            do {
                p = PointAt(static_cast<int>(rng() % SIZE), static_cast<int>(rng() % SIZE));
            } while (!board.IsEmpty(p) || (board.Stones() > 0 && !board.Near(p) && rng() % 3 != 0));
            board.Play(p);
            ExpectListsOfEveryPoint(board, step);
            if (step % 5 == 4) {
                board.Undo();
                board.Undo();
                ExpectListsOfEveryPoint(board, step);
            }
        }
    }
}

}  // namespace
}  // namespace contender
