#include "sgf_games.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "threatboard.h"

namespace contender {

// One record per "(;" ... ")": the result from RE[], the moves from ;B[xy] and ;W[xy].
std::vector<RecordedGame> ReadSgfGames(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    std::vector<RecordedGame> games;
    std::size_t at = 0;
    while ((at = all.find("(;", at)) != std::string::npos) {
        const std::size_t end = all.find(')', at);
        const std::string record = all.substr(at, end - at);
        at = end;
        RecordedGame game;
        if (const std::size_t gn = record.find("GN["); gn != std::string::npos) {
            game.number = std::atoi(record.c_str() + gn + 3);
        }
        const std::size_t re = record.find("RE[");
        if (re == std::string::npos) continue;
        const char winner = record[re + 3];
        game.blackResult = winner == 'B' ? 1.0 : winner == 'W' ? 0.0 : 0.5;
        // Only fives and full boards are results of play; anything else says nothing of the
        // position.
        if (record.find("five connection") == std::string::npos &&
            record.find("Draw") == std::string::npos) {
            continue;
        }
        bool valid = true;
        const std::string opening = "C[opening move]";
        for (std::size_t m = record.find(";B[", 1); m != std::string::npos;) {
            if (m + 5 >= record.size()) break;
            const int x = record[m + 3] - 'a', y = record[m + 4] - 'a';
            if (x < 0 || x >= SIZE || y < 0 || y >= SIZE) valid = false;
            game.points.push_back(PointAt(x, y));
            if (record.compare(m + 6, opening.size(), opening) == 0) ++game.openingMoves;
            const std::size_t b = record.find(";B[", m + 1), w = record.find(";W[", m + 1);
            m = std::min(b, w);
        }
        if (valid && !game.points.empty()) games.push_back(game);
    }
    return games;
}

}  // namespace contender
