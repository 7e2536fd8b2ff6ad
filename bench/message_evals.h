// What an engine said of each position of a match: the evaluation it printed before each of its
// moves, read from c-gomoku-cli's message file (-msg), for the tuning tools to learn from an
// engine's judgement instead of only from how the game ended.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace contender {

// An evaluation that announces a forced win (or loss) at any distance.
inline constexpr int MESSAGE_MATE = 1000000;

// (game number, stone about to be placed, 1 for the first) to the evaluation for the side about
// to place it, from lines "K) NAME: ... Eval E ..." under "Game ID: N"; "M" in place of a number
// is a forced win (MESSAGE_MATE), "-M" a forced loss.
std::map<std::pair<int, int>, int> ReadMessageEvals(const std::string& path);

}  // namespace contender
