/*
 * Works out the shape of every possible line window ahead of time and stores the answers in two
 * tables. BuildTable decodes each base 3 key into nine cells and lets Classify try further stones
 * on them recursively. BuildBothSidesTable then turns each two-bit key into one base 3 key per
 * side and copies the answers from the first table, so the rules for shapes live in Classify
 * alone.
 */
#include "lineshape.h"

namespace contender {

namespace {

using Window = std::array<Neighbour, 9>;  // index 4 is the point itself, always Own
constexpr int CENTRE = 4;

bool FiveThroughCentre(const Window& w) {
    // Starts 0 to 4 are the windows of five that contain index 4. A run longer than five passes
    // too, since one of these windows is full.
    for (int start = 0; start <= CENTRE; ++start) {
        bool all = true;
        for (int i = start; i < start + 5 && all; ++i) all = w[i] == Neighbour::Own;
        if (all) return true;
    }
    return false;
}

bool RoomForFive(const Window& w) {
    for (int start = 0; start <= CENTRE; ++start) {
        bool free = true;
        for (int i = start; i < start + 5 && free; ++i) free = w[i] != Neighbour::Blocked;
        if (free) return true;
    }
    return false;
}

// Only fives through the point count: the shape describes what the stone there takes part in.
// `stonesLeft` bounds how many further stones are tried (a two needs three to reach five).
Shape Classify(Window& w, int stonesLeft) {
    if (FiveThroughCentre(w)) return Shape::Five;
    int fivePoints = 0;
    // With own stones at 4 to 7 and index 8 blocked, only index 3 completes a five, which makes a
    // Four; with index 8 empty as well there are two such points and an OpenFour.
    for (int i = 0; i < 9; ++i) {
        if (w[i] != Neighbour::Empty) continue;
        w[i] = Neighbour::Own;
        fivePoints += FiveThroughCentre(w) ? 1 : 0;
        w[i] = Neighbour::Empty;
    }
    if (fivePoints >= 2) return Shape::OpenFour;
    if (fivePoints == 1) return Shape::Four;
    if (!RoomForFive(w)) return Shape::None;
    Shape best = Shape::One;
    if (stonesLeft == 0) return best;
    for (int i = 0; i < 9; ++i) {
        if (w[i] != Neighbour::Empty) continue;
        // The trial stone is taken back after the call, because the recursion and the caller share
        // this one window.
        w[i] = Neighbour::Own;
        const Shape next = Classify(w, stonesLeft - 1);
        w[i] = Neighbour::Empty;
        Shape now = Shape::One;
        // A shape ranks one step below the best that one more stone can reach. Own stones at 3 and
        // 4 on an otherwise empty window reach OpenThree, so they are an OpenTwo; a lone stone
        // reaches only OpenTwo and stays One.
        switch (next) {
            case Shape::OpenFour: now = Shape::OpenThree; break;
            case Shape::Four: now = Shape::Three; break;
            case Shape::OpenThree: now = Shape::OpenTwo; break;
            case Shape::Three: now = Shape::Two; break;
            default: break;
        }
        if (now > best) best = now;
    }
    return best;
}

std::array<Shape, WINDOW_KEYS> BuildTable() {
    std::array<Shape, WINDOW_KEYS> table{};
    for (int key = 0; key < WINDOW_KEYS; ++key) {
        Window w{};
        int rest = key;
        for (int place = 0; place < 8; ++place) {
            const auto digit = static_cast<Neighbour>(rest % 3);
            rest /= 3;
            // Places 0 to 3 run outward from index 3 to 0 and places 4 to 7 from index 5 to 8, so
            // key 1 sets index 3 and key 81 sets index 5. This has to match DigitPlace.
            const int index = place < 4 ? CENTRE - 1 - place : CENTRE + 1 + (place - 4);
            w[index] = digit;
        }
        w[CENTRE] = Neighbour::Own;
        table[key] = Classify(w, 3);
    }
    return table;
}

}  // namespace

const std::array<Shape, WINDOW_KEYS> SHAPE_OF_KEY = BuildTable();

namespace {

// Read from the one-side table, which must be built first: it is defined above in this file.
std::array<std::array<Shape, 2>, BOTH_SIDES_KEYS> BuildBothSidesTable() {
    std::array<std::array<Shape, 2>, BOTH_SIDES_KEYS> table{};
    for (int key = 0; key < BOTH_SIDES_KEYS; ++key) {
        std::array<int, 2> sideKeys{};
        for (int place = 0; place < 8; ++place) {
            const auto occupant = static_cast<Occupant>((key >> (2 * place)) & 3);
            for (int side = 0; side < 2; ++side) {
                const Occupant own = side == 0 ? Occupant::Side0 : Occupant::Side1;
                // A wall blocks both sides, a stone only the side that does not own it. Key 1, a
                // Side0 stone at place 0, gives the side keys 1 and 2, which read as OpenTwo and
                // One.
                const Neighbour digit = occupant == Occupant::Empty ? Neighbour::Empty
                                        : occupant == own           ? Neighbour::Own
                                                                    : Neighbour::Blocked;
                sideKeys[side] += static_cast<int>(digit) * POW3[place];
            }
        }
        table[key] = {SHAPE_OF_KEY[sideKeys[0]], SHAPE_OF_KEY[sideKeys[1]]};
    }
    return table;
}

}  // namespace

const std::array<std::array<Shape, 2>, BOTH_SIDES_KEYS> SHAPES_OF_BOTH_SIDES_KEY =
    BuildBothSidesTable();

}  // namespace contender
