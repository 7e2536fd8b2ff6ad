// Without any time information the brain plays exactly as it did before it had a clock: the
// benchmark suite of positions, answered by the real executable, against the moves it chose for
// them then. The one change is on purpose: at every depth a five on offer is now taken and a
// lone five threat blocked, which depths 1 and 2 did already and depth 3 did not always.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "brainprocess.h"
#include "positions.h"
#include "urgentmove.h"

namespace {

CBrainBoard ToBrainBoard(const BenchPosition& p) {
    CBrainBoard board;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (p.board[i] != NOSTONE) board.Set(i % BOARD_SIZE, i / BOARD_SIZE, p.board[i]);
    }
    return board;
}

// Today's answers, with the urgent move wherever there is one.
std::string WithUrgentMoves(const std::string& answers) {
    std::istringstream in(answers);
    std::string result;
    for (const BenchPosition& p : BenchPositions()) {
        std::string answer;
        in >> answer;
        if (const auto urgent = UrgentMove(ToBrainBoard(p))) {
            answer = std::to_string(urgent->x) + "," + std::to_string(urgent->y);
        }
        result += answer + " ";
    }
    return result;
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

TEST(PbrainWithoutClock, DepthThreeTakesFivesAndBlocksThem) {
    EXPECT_EQ(Answers(3),
              WithUrgentMoves("6,6 6,6 5,7 7,9 8,6 6,6 3,7 6,9 8,7 9,5 9,9 7,6 8,6 "
                              "5,9 7,6 3,9 10,4 8,8 7,6 6,7 11,6 8,8 8,8 6,6 8,6 7,8 "
                              "5,10 6,7 1,9 8,8 6,8 7,8 6,7 6,6 7,8 9,7 12,5 6,4 11,3 "
                              "10,5 7,7 7,7 7,7 7,7 7,7 7,7 7,7 7,7 6,6 8,6 10,7 4,7 "));
}

}  // namespace
