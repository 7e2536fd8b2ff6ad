// What a stone on an empty point would make along one line, for one side, read from the eight
// points around it (four each way). The table is built once by trying stones on the window, so
// the search only adds up digits and looks the answer up.
#pragma once

#include <array>
#include <cstdint>

namespace contender {

// Ordered by strength: a search compares shapes with < and >=.
enum class Shape : std::uint8_t {
    None,       // no five can ever run through the point on this line
    One,        // room for a five, nothing more
    Two,        // one more stone makes a three that can only become a closed four
    OpenTwo,    // one more stone makes an open three
    Three,      // one more stone makes a four (a single point left for five)
    OpenThree,  // one more stone makes an open four
    Four,       // one point left for five
    OpenFour,   // two or more points for five: cannot be blocked
    Five,
};
inline constexpr int SHAPES = 9;

// A neighbour's digit in the window key: base 3, nearest points first on each side.
enum class Neighbour : std::uint8_t { Empty = 0, Own = 1, Blocked = 2 };
inline constexpr int WINDOW_KEYS = 6561;  // 3^8
// Digit place of the neighbour at offset -4..-1 and 1..4 from the point.
inline constexpr int DigitPlace(int offset) {
    // Offsets -1..-4 take places 0..3, offsets 1..4 places 4..7.
    return offset < 0 ? -offset - 1 : offset + 3;
}
inline constexpr std::array<int, 8> POW3 = {1, 3, 9, 27, 81, 243, 729, 2187};

// The shape of every window key; the point itself counts as the side's stone.
extern const std::array<Shape, WINDOW_KEYS> SHAPE_OF_KEY;
inline Shape ShapeOfKey(int key) {
    return SHAPE_OF_KEY[key];
}

// The same window for both sides at once, as the board keeps it: two bits a neighbour, nearest
// points first on each side as above, one key change per stone instead of one per side.
enum class Occupant : std::uint8_t { Empty = 0, Side0 = 1, Side1 = 2, Wall = 3 };
inline constexpr int BOTH_SIDES_KEYS = 1 << 16;
inline constexpr int BitPlace(int offset) {
    return 2 * DigitPlace(offset);
}
// The shape for side 0 and for side 1 of every two-bit key.
extern const std::array<std::array<Shape, 2>, BOTH_SIDES_KEYS> SHAPES_OF_BOTH_SIDES_KEY;
inline const std::array<Shape, 2>& ShapesOfBothSidesKey(int key) {
    return SHAPES_OF_BOTH_SIDES_KEY[key];
}

}  // namespace contender
