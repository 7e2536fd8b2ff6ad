#include "bruteforce.h"

#include <sstream>

namespace brute {

namespace {

constexpr int DIRECTIONS[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

char Other(char side) {
    return side == 'x' ? 'o' : 'x';
}

bool Inside(int x, int y) {
    return x >= 0 && x < N && y >= 0 && y < N;
}

void Place(Grid& grid, const std::string& list, char side) {
    std::istringstream in(list);
    std::string item;
    while (in >> item) {
        const auto comma = item.find(',');
        const int x = std::stoi(item.substr(0, comma));
        const int y = std::stoi(item.substr(comma + 1));
        grid[x + N * y] = side;
    }
}

// Five points of side on the lines through `point` only.
std::vector<int> FivePointsAround(const Grid& grid, int point, char side) {
    std::vector<int> points;
    const int px = point % N, py = point / N;
    for (const auto& d : DIRECTIONS) {
        for (int k = -4; k <= 4; ++k) {
            const int x = px + k * d[0], y = py + k * d[1];
            if (!Inside(x, y) || grid[x + N * y] != '.') continue;
            if (!MakesFive(grid, x + N * y, side)) continue;
            bool known = false;
            for (int p : points) known = known || p == x + N * y;
            if (!known) points.push_back(x + N * y);
        }
    }
    return points;
}

}  // namespace

Grid FromLists(const std::string& toMove, const std::string& opponent) {
    Grid grid;
    grid.fill('.');
    Place(grid, toMove, 'x');
    Place(grid, opponent, 'o');
    return grid;
}

std::array<unsigned char, N * N> ToCells(const Grid& grid) {
    std::array<unsigned char, N * N> cells{};
    for (int i = 0; i < N * N; ++i) cells[i] = grid[i] == 'x' ? 0 : grid[i] == 'o' ? 1 : 255;
    return cells;
}

Grid Swapped(Grid grid) {
    for (char& cell : grid) cell = cell == '.' ? cell : Other(cell);
    return grid;
}

bool MakesFive(const Grid& grid, int point, char side) {
    const int px = point % N, py = point / N;
    for (const auto& d : DIRECTIONS) {
        int run = 1;
        for (int s = -1; s <= 1; s += 2) {
            for (int k = 1;; ++k) {
                const int x = px + s * k * d[0], y = py + s * k * d[1];
                if (!Inside(x, y) || grid[x + N * y] != side) break;
                ++run;
            }
        }
        if (run >= 5) return true;
    }
    return false;
}

std::vector<int> FivePoints(const Grid& grid, char side) {
    std::vector<int> points;
    for (int p = 0; p < N * N; ++p) {
        if (grid[p] == '.' && MakesFive(grid, p, side)) points.push_back(p);
    }
    return points;
}

bool WinsByFours(Grid& grid, char attacker, int fours) {
    const char defender = Other(attacker);
    if (!FivePoints(grid, attacker).empty()) return true;
    const std::vector<int> defenderFives = FivePoints(grid, defender);
    if (defenderFives.size() >= 2 || fours <= 0) return false;
    for (int p = 0; p < N * N; ++p) {
        if (grid[p] != '.') continue;
        if (defenderFives.size() == 1 && p != defenderFives.front()) continue;
        grid[p] = attacker;
        const std::vector<int> mine = FivePointsAround(grid, p, attacker);
        bool won = false;
        if (!mine.empty() && FivePoints(grid, defender).empty()) {
            if (mine.size() >= 2) {
                won = true;
            } else {
                // Every other reply leaves the five to be made.
                grid[mine.front()] = defender;
                won = WinsByFours(grid, attacker, fours - 1);
                grid[mine.front()] = '.';
            }
        }
        grid[p] = '.';
        if (won) return true;
    }
    return false;
}

int FewestFours(Grid grid, char attacker, int maxFours) {
    for (int fours = 0; fours <= maxFours; ++fours) {
        if (WinsByFours(grid, attacker, fours)) return fours;
    }
    return -1;
}

bool MoveWinsThenByFours(Grid& grid, char attacker, int move, int fours) {
    const char defender = Other(attacker);
    if (grid[move] != '.' || !FivePoints(grid, defender).empty()) return false;
    if (MakesFive(grid, move, attacker)) return true;
    grid[move] = attacker;
    bool everyReplyLoses = true;
    for (int r = 0; r < N * N && everyReplyLoses; ++r) {
        if (grid[r] != '.') continue;
        if (MakesFive(grid, r, defender)) {
            everyReplyLoses = false;
            break;
        }
        grid[r] = defender;
        everyReplyLoses = WinsByFours(grid, attacker, fours);
        grid[r] = '.';
    }
    grid[move] = '.';
    return everyReplyLoses;
}

namespace {

// The defender to move, the attacker's move made: whether every reply loses. A reply that makes
// a four of the defender's is blocked, the only move that does not lose at once, and the
// defender replies again; any other reply is followed by a win by at most `fours` fours.
bool EveryReplyLoses(Grid& grid, char attacker, int fours) {
    const char defender = Other(attacker);
    for (int r = 0; r < N * N; ++r) {
        if (grid[r] != '.') continue;
        if (MakesFive(grid, r, defender)) return false;
        grid[r] = defender;
        bool loses = true;
        if (FivePoints(grid, attacker).empty()) {
            const std::vector<int> theirs = FivePoints(grid, defender);
            if (theirs.size() >= 2) {
                loses = false;
            } else if (theirs.size() == 1) {
                grid[theirs.front()] = attacker;
                loses = EveryReplyLoses(grid, attacker, fours);
                grid[theirs.front()] = '.';
            } else {
                loses = WinsByFours(grid, attacker, fours);
            }
        }
        grid[r] = '.';
        if (!loses) return false;
    }
    return true;
}

}  // namespace

bool MoveWinsThroughCounterFours(Grid& grid, char attacker, int move, int fours) {
    const char defender = Other(attacker);
    if (grid[move] != '.' || !FivePoints(grid, defender).empty()) return false;
    if (MakesFive(grid, move, attacker)) return true;
    grid[move] = attacker;
    const bool won = EveryReplyLoses(grid, attacker, fours);
    grid[move] = '.';
    return won;
}

}  // namespace brute
