#include "boardfixture.h"

#include <cstdint>

#include "random.h"

Board MakeBoard(std::initializer_list<std::pair<int, int>> code0,
                std::initializer_list<std::pair<int, int>> code1) {
    Board board;
    board.fill(NOSTONE);
    for (auto [x, y] : code0) board[Cell(x, y)] = 0;
    for (auto [x, y] : code1) board[Cell(x, y)] = 1;
    return board;
}

Board RandomBoard(unsigned seed, int density) {
    std::uint32_t state = seed * 2654435761u + 12345u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    Board board;
    for (auto& cell : board) {
        const std::uint32_t r = next() % 100;
        if (r < static_cast<std::uint32_t>(density)) {
            cell = static_cast<unsigned char>(next() & 1);
        } else {
            cell = NOSTONE;
        }
    }
    return board;
}

Board BoardFromRows(const std::array<const char*, BOARD_SIZE>& rows) {
    Board board;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            const char c = rows[y][x];
            board[Cell(x, y)] = c == 'X' ? 0 : c == 'O' ? 1 : NOSTONE;
        }
    }
    return board;
}

namespace {
std::int64_t FixedSeconds() {
    return 1765000000;
}
}  // namespace

void UseFixedClock() {
    SetRandomClock(&FixedSeconds);
}
