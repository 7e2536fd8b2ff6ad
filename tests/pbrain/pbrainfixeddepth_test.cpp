// Without any time information the brain plays exactly as it did before it had a clock: the
// benchmark suite of positions, answered by the real executable, against the moves it chose for
// them then. The one change is on purpose: at every depth a five on offer is now taken and a
// lone five threat blocked, which depths 1 and 2 did already and depth 3 did not always.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "brainprocess.h"
#include "positions.h"

namespace {

// The points where a stone of `colour` would make five or more in a row on bench board `b`
// (cell (x, y) at x + 15·y), counted plainly in the four directions.
std::vector<std::string> FivePoints(const unsigned char* b, unsigned char colour) {
    const auto holds = [&](int x, int y) {
        return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE &&
               b[x + BOARD_SIZE * y] == colour;
    };
    std::vector<std::string> points;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            if (b[x + BOARD_SIZE * y] != NOSTONE) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
                int run = 1;
                for (int k = 1; holds(x + k * dx, y + k * dy); ++k) ++run;
                for (int k = 1; holds(x - k * dx, y - k * dy); ++k) ++run;
                if (run >= 5) {
                    points.push_back(std::to_string(x) + "," + std::to_string(y));
                    break;
                }
            }
        }
    }
    return points;
}

std::vector<std::string> Split(const std::string& answers) {
    std::istringstream in(answers);
    std::vector<std::string> moves;
    for (std::string move; in >> move;) moves.push_back(move);
    return moves;
}

// Every position of the suite as a BOARD block (the side to move is the brain), the replies
// joined by spaces.
std::string Answers(int depth) {
    CBrainProcess brain;
    EXPECT_EQ(brain.Ask("START 15"), "OK");
    brain.SendLine("INFO max_depth " + std::to_string(depth));
    std::string answers;
    for (const BenchPosition& p : BenchPositions()) {
        std::string block = "BOARD\n";
        for (int i = 0; i < BOARD_CELLS; ++i) {
            if (p.board[i] == NOSTONE) continue;
            block += std::to_string(i % BOARD_SIZE) + "," + std::to_string(i / BOARD_SIZE) + "," +
                     (p.board[i] == 0 ? "1" : "2") + "\n";
        }
        brain.Send(block + "DONE\n");
        answers += brain.ReadLine().value_or("<none>") + " ";
    }
    brain.SendLine("END");
    EXPECT_EQ(brain.WaitExit(), 0);
    return answers;
}

TEST(PbrainWithoutClock, DepthOne) {
    EXPECT_EQ(Answers(1),
              "6,6 6,6 7,6 7,9 8,6 6,6 6,7 7,6 6,7 6,8 9,9 6,7 8,6 "
              "8,6 8,6 3,9 10,4 8,8 7,6 6,7 7,5 6,7 8,8 8,7 10,7 7,8 "
              "5,10 7,10 1,9 8,8 7,9 7,8 6,7 9,8 7,8 9,7 12,5 6,4 11,3 "
              "4,6 7,7 7,7 7,7 7,7 7,7 7,7 7,7 7,7 6,6 8,6 8,6 4,7 ");
}

TEST(PbrainWithoutClock, DepthTwo) {
    EXPECT_EQ(Answers(2),
              "6,6 6,6 5,7 7,9 8,6 6,6 3,5 7,6 8,7 6,8 9,9 6,7 5,9 "
              "5,9 8,6 3,9 10,4 8,8 7,6 6,7 3,5 8,8 8,8 8,7 10,7 7,8 "
              "5,10 7,10 1,9 8,8 7,9 7,8 6,7 9,8 7,8 9,7 12,5 6,4 11,3 "
              "4,6 7,7 7,7 7,7 7,7 7,7 7,7 7,7 7,7 6,6 8,6 8,7 4,7 ");
}

// Depth 3 as before, except in six positions (the 24th, 25th, 28th, 31st, 34th and 40th), where
// the five on offer is now taken. Every answer is also checked against the five points the
// position offers, found plainly here: the brain's own five when it has one, else the
// opponent's only five point.
TEST(PbrainWithoutClock, DepthThreeTakesFivesAndBlocksThem) {
    const std::string answers = Answers(3);
    EXPECT_EQ(answers,
              "6,6 6,6 5,7 7,9 8,6 6,6 3,7 6,9 8,7 9,5 9,9 7,6 8,6 "
              "5,9 7,6 3,9 10,4 8,8 7,6 6,7 11,6 8,8 8,8 8,7 10,7 7,8 "
              "5,10 7,10 1,9 8,8 7,9 7,8 6,7 9,8 7,8 9,7 12,5 6,4 11,3 "
              "4,6 7,7 7,7 7,7 7,7 7,7 7,7 7,7 7,7 6,6 8,6 10,7 4,7 ");
    const std::vector<std::string> moves = Split(answers);
    const std::vector<BenchPosition>& positions = BenchPositions();
    ASSERT_EQ(moves.size(), positions.size());
    int urgent = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::vector<std::string> own = FivePoints(positions[i].board.data(), 0);
        const std::vector<std::string> theirs = FivePoints(positions[i].board.data(), 1);
        if (!own.empty()) {
            ++urgent;
            EXPECT_NE(std::find(own.begin(), own.end(), moves[i]), own.end())
                << "position " << i + 1 << ": " << moves[i] << " leaves the five on offer";
        } else if (theirs.size() == 1) {
            ++urgent;
            EXPECT_EQ(moves[i], theirs[0]) << "position " << i + 1 << ": the five is not blocked";
        }
    }
    EXPECT_GE(urgent, 6) << "the suite no longer holds the positions this test is about";
}

}  // namespace
