// Plain, slow answers to the questions the threat solvers answer fast, for checking them: no
// pattern tables, no incremental state, every point of the board tried where it could matter.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace brute {

inline constexpr int N = 15;
// 'x' the side to move, 'o' the opponent, '.' empty; index x + 15·y.
using Grid = std::array<char, N * N>;

// Stones from "x,y x,y …" lists, for the side to move and for the opponent.
Grid FromLists(const std::string& toMove, const std::string& opponent);
std::array<unsigned char, N * N> ToCells(const Grid& grid);
// The same stones seen from the other side: x and o change places.
Grid Swapped(Grid grid);

bool MakesFive(const Grid& grid, int point, char side);
// Every empty point where side would complete five.
std::vector<int> FivePoints(const Grid& grid, char side);

// Whether `attacker` (to move) forces a five with at most `fours` moves that each leave one or
// more points for five (the five itself not counted). The defender's replies are all tried:
// a reply other than the single five point loses to that five at once, which is exact.
bool WinsByFours(Grid& grid, char attacker, int fours);
// The fewest fours of such a win, or -1 when none up to maxFours.
int FewestFours(Grid grid, char attacker, int maxFours);

// Whether the attacker (to move) wins by `move` followed, after every reply of the defender
// anywhere on the board, by a win by at most `fours` fours.
bool MoveWinsThenByFours(Grid& grid, char attacker, int move, int fours);
// The same, where the defender may also make fours of its own: each is blocked, and the
// defender replies again, as often as it has fours to make.
bool MoveWinsThroughCounterFours(Grid& grid, char attacker, int move, int fours);

}  // namespace brute
