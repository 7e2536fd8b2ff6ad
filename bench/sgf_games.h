// Games recorded by c-gomoku-cli as SGF, read back as points of the contender's board, for the
// tuning tools.
#pragma once

#include <string>
#include <vector>

namespace contender {

struct RecordedGame {
    std::vector<int> points;  // board points, black first
    int openingMoves = 0;
    double blackResult = 0.5;
};

// Games that ended by a five or a full board; others (time losses, crashes) say nothing of the
// positions and are left out.
std::vector<RecordedGame> ReadSgfGames(const std::string& path);

}  // namespace contender
