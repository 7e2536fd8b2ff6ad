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
    int number = 0;  // GN[]: the runner's own number, which its message file uses too
};

// Games that ended by a five or a full board; others (time losses, crashes) say nothing of the
// positions and are left out.
std::vector<RecordedGame> ReadSgfGames(const std::string& path);

// Reads every file named after the program's name and hands each game to take(game, heldOut),
// holding one game in five out of the fit to measure it on. Returns how many games there were.
template <typename Take>
int ForEachGame(int argc, char** argv, Take take) {
    int games = 0;
    for (int a = 1; a < argc; ++a) {
        for (const RecordedGame& game : ReadSgfGames(argv[a])) take(game, games++ % 5 == 4);
    }
    return games;
}

}  // namespace contender
