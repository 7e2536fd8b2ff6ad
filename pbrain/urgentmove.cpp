#include "urgentmove.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int DIRECTIONS[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

// Stones of code in a row from (x, y) on, (x, y) itself not counted.
int RunFrom(const CBrainBoard& board, int x, int y, int dx, int dy, unsigned char code) {
    int run = 0;
    for (x += dx, y += dy; CBrainBoard::OnBoard(x, y) && board.At(x, y) == code; x += dx, y += dy) {
        ++run;
    }
    return run;
}

bool CompletesFive(const CBrainBoard& board, int x, int y, unsigned char code) {
    for (const auto& d : DIRECTIONS) {
        const int run =
            1 + RunFrom(board, x, y, d[0], d[1], code) + RunFrom(board, x, y, -d[0], -d[1], code);
        if (run >= 5) return true;
    }
    return false;
}

// Empty points in the engine's root order. Points far from every stone can complete nothing,
// and the order among the others is all that matters.
std::vector<BrainMove> EmptyPointsInRootOrder(const CBrainBoard& board) {
    std::vector<BrainMove> points;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            if (board.At(x, y) == NOSTONE) points.push_back({x, y});
        }
    }
    std::stable_sort(points.begin(), points.end(), [](const BrainMove& a, const BrainMove& b) {
        return g_posValue[a.x][a.y] > g_posValue[b.x][b.y];
    });
    return points;
}

}  // namespace

bool FiveStands(const CBrainBoard& board) {
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            const unsigned char code = board.At(x, y);
            if (code == NOSTONE) continue;
            for (const auto& d : DIRECTIONS) {
                if (1 + RunFrom(board, x, y, d[0], d[1], code) >= 5) return true;
            }
        }
    }
    return false;
}

std::optional<BrainMove> UrgentMove(const CBrainBoard& board) {
    if (FiveStands(board)) return std::nullopt;
    const std::vector<BrainMove> points = EmptyPointsInRootOrder(board);
    for (const BrainMove& p : points) {
        if (CompletesFive(board, p.x, p.y, OWN_STONE)) return p;
    }
    std::optional<BrainMove> threat;
    for (const BrainMove& p : points) {
        if (!CompletesFive(board, p.x, p.y, OPPONENT_STONE)) continue;
        if (threat) return std::nullopt;
        threat = p;
    }
    return threat;
}
