// Geometry of the main window that the pictures must fit: the grid the painter places stones on
// and the spots where the window puts its four 55 x 31 image buttons. All in 1x pixels.
#pragma once

#include <array>

namespace assetgen::layout {

constexpr int kWindowWidth = 860;
constexpr int kWindowHeight = 630;

// Intersection (i, j) lies at pixel (30 + 40 i, 30 + 40 j); the lines are one pixel wide there.
constexpr int kGridOrigin = 30;
constexpr int kCellSize = 40;
constexpr int kLineCount = 15;
constexpr int kGridEnd = kGridOrigin + kCellSize * (kLineCount - 1);  // 590
static_assert(kGridEnd == 590);

// The tick repaints only x < 660; everything from here to the right edge is the decorative strip.
constexpr int kStripLeft = 660;

// The wooden board slab, 20 pixels beyond the outer lines on every side.
constexpr int kBoardLeft = kGridOrigin - 20;
constexpr int kBoardTop = kGridOrigin - 20;
constexpr int kBoardRight = kGridEnd + 21;  // exclusive
constexpr int kBoardBottom = kGridEnd + 21;

// The lacquer panel of the strip, inside the walnut frame.
constexpr int kPanelLeft = kStripLeft + 10;
constexpr int kPanelTop = 10;
constexpr int kPanelRight = kWindowWidth - 10;  // exclusive
constexpr int kPanelBottom = kWindowHeight - 10;

constexpr int kStoneSize = 41;
constexpr int kFlameSize = 171;
constexpr int kCursorSize = 32;
constexpr int kIconSize = 64;

constexpr int kButtonWidth = 55;
constexpr int kButtonHeight = 31;

enum class Button { Settings, Start, Undo, Exit };

struct ButtonSpot {
    Button button;
    int x;
    int y;
};

// Top-left corners of the buttons in client pixels, as the main window places them.
constexpr std::array<ButtonSpot, 4> kButtonSpots{{
    {Button::Settings, 749, 139},
    {Button::Start, 749, 199},
    {Button::Undo, 749, 251},
    {Button::Exit, 751, 309},
}};

}  // namespace assetgen::layout
