#include "message_evals.h"

#include <fstream>
#include <regex>

namespace contender {

std::map<std::pair<int, int>, int> ReadMessageEvals(const std::string& path) {
    std::map<std::pair<int, int>, int> evals;
    std::ifstream in(path);
    const std::regex gameLine(R"(^Game ID: (\d+))");
    const std::regex evalLine(R"(^(\d+)\) [^:]+: .*\bEval ([+-]?)(M?)(\d+))");
    int game = 0;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, gameLine)) {
            game = std::stoi(m[1]);
        } else if (std::regex_search(line, m, evalLine)) {
            const int value = m[3].length() > 0 ? MESSAGE_MATE : std::stoi(m[4]);
            evals[{game, std::stoi(m[1])}] = m[2] == "-" ? -value : value;
        }
    }
    return evals;
}

}  // namespace contender
