// State of the animation tick that outlives one window: the flame frame (1..5) drawn by the
// next tick, and the last empty intersection the hover click was played for.
#pragma once

#include <QRgb>
#include <array>
#include <optional>

#include "game/boardgeometry.h"

extern int s_nFlameFrame;
extern CellPos s_ptLastHover;

// Everything a tick's picture is drawn from: a tick whose frame equals the last one shown, with
// nothing else painted over the board since, need not draw at all.
struct TickFrame {
    std::array<unsigned char, BOARD_CELLS> board{};
    int lastX = -2;
    int lastY = -2;
    std::optional<CellPos> hover;
    QRgb hoverColour = 0;
    int winDirection = -2;
    int winFrom = 0;
    int winTo = 0;
    int flameFrame = 0;
    bool operator==(const TickFrame&) const = default;
};
