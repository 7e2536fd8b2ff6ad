// The contender's board: stones on a padded grid, and for every empty point and both sides the
// shape a stone there would make on each of its four lines, kept up to date stone by stone.
// From the shapes it keeps what the searches ask for all the time: each point's threat level
// and value for each side, how many points of each level a side has, and what each side's
// shapes are worth to the evaluation.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lineshape.h"

namespace contender {

inline constexpr int SIZE = 15;
inline constexpr int PAD = 4;  // a window reaches four points beyond any point of the board
inline constexpr int STRIDE = SIZE + 2 * PAD;
inline constexpr int GRID = STRIDE * STRIDE;
inline constexpr std::array<int, 4> LINE_STEP = {1, STRIDE, STRIDE + 1, STRIDE - 1};

inline constexpr int PointAt(int x, int y) { return (y + PAD) * STRIDE + x + PAD; }
inline constexpr int XOf(int point) { return point % STRIDE - PAD; }
inline constexpr int YOf(int point) { return point / STRIDE - PAD; }

enum class Cell : std::uint8_t { Empty, Side0, Side1, Wall };

// What one stone on a point would do for a side, all four lines together; ordered by urgency.
enum class Level : std::uint8_t {
    None,
    Low,        // twos and ones only
    Three,      // a closed three: one more stone makes a four
    OpenThree,  // makes an open three
    DoubleThree,
    Four,       // makes a four
    FourThree,  // a four and an open three at once
    OpenFour,   // an open four, or two fours: wins unless a five is made first
    Five,
};
inline constexpr int LEVELS = 9;

// Level and value of every combination of four line shapes, indexed by the shapes as digits
// of base 9: the board looks them up for each point a stone changes.
struct Summary {
    Level level;
    std::int16_t value;
    std::array<std::int16_t, 2> worth;  // to the side to move, to the other side
};
inline constexpr int COMBINATIONS = SHAPES * SHAPES * SHAPES * SHAPES;
extern const std::array<Summary, COMBINATIONS> SUMMARIES;

class CThreatBoard {
public:
    CThreatBoard();

    void Clear();
    // The position cells[x + 15·y] (0 the side to move, 1 the other side, anything else empty),
    // side 0 to move. Stones go down alternately where possible, so that the board's own
    // bookkeeping holds; the order does not matter to any shape.
    void SetUp(const std::array<unsigned char, SIZE * SIZE>& cells);
    // side is 0 or 1; the point must be empty and on the board.
    void Play(int point);
    void Undo();
    // Passing the move changes only who is to move (for asking what the opponent threatens).
    void Pass();
    void UndoPass();

    int ToMove() const { return m_nToMove; }
    int Stones() const { return static_cast<int>(m_moves.size()); }
    std::uint64_t Hash() const { return m_hash; }
    // The hash the position will have once the side to move plays point.
    std::uint64_t HashAfter(int point) const;
    Cell At(int point) const { return m_cells[point]; }
    bool IsEmpty(int point) const { return m_cells[point] == Cell::Empty; }
    bool OnBoard(int point) const { return m_cells[point] != Cell::Wall; }
    const std::vector<int>& Moves() const { return m_moves; }

    // Of empty points only: an occupied point's are left as they were until it is empty again.
    Shape ShapeAt(int point, int side, int line) const { return m_shapes[point][side][line]; }
    Level LevelAt(int point, int side) const { return SUMMARIES[m_summaries[point][side]].level; }
    int ValueAt(int point, int side) const { return SUMMARIES[m_summaries[point][side]].value; }
    // Empty points where side's stone would reach level (exactly).
    int CountAtLevel(int side, Level level) const {
        return m_levelCounts[side][static_cast<int>(level)];
    }
    // Empty points where side would reach at least level.
    int CountAtLeast(int side, Level level) const;
    // The shapes side's stones would make on the empty points, weighed as the evaluation weighs
    // them: as the side to move's (`toMove`) or as the other side's.
    int ShapeWorth(int side, bool toMove) const { return m_shapeWorth[side][toMove ? 0 : 1]; }
    // Whether a stone lies within two points (in a 5 × 5 square) of an empty point.
    bool Near(int point) const { return m_near[point] > 0; }
    // The empty points near stones, in board order.
    void NearPoints(std::vector<int>& out) const;
    // Empty points where side reaches at least level, in board order.
    void PointsAtLeast(int side, Level level, std::vector<int>& out) const;
    // The first empty point in board order where side reaches at least level, or -1.
    int FirstPointAtLeast(int side, Level level) const;
    // The single point on `line` through `from` that completes side's five, or -1.
    int FivePointOnLine(int from, int line, int side) const;
    // Any empty point where side completes a five, or -1.
    int AnyFivePoint(int side) const;

private:
    // A point's summary (level, value and worth) from its shapes; and its share of the sums
    // added (sign 1) or taken out (sign -1).
    void Summarise(int point, int side);
    void Tally(int point, int side, int sign);
    // One line's shape of an empty point changed: its summary and the sums follow, and the
    // change is logged. While a stone goes down, the log's end and the shapes' worth are kept
    // in `running` rather than in the board (see Place).
    struct Change;
    struct Running {
        Change* log;
        int nChanges;
        std::array<std::array<int, 2>, 2> worth;
    };
    void Reshape(int point, int side, int line, Shape shape, Running& running);
    // The rectangle of points near a stone (within two), clipped to the board; empty (first past
    // last) before the first stone.
    struct Span {
        int firstX, lastX, firstY, lastY;
    };
    const Span& Around() const { return m_spans.back(); }
    // A stone's keys and neighbourhood, added (placing) or taken out.
    void MoveKeysAndNear(int point, int occupant, bool placing);
    void Place(int point, Cell cell);
    void Remove(int point);
    void SetLevelBit(int point, int side, Level level, bool on);
    void MoveLevelBit(int point, int side, Level from, Level to);
    // Calls visit(point) for the empty points where side reaches at least level, in board
    // order, until visit returns true.
    template <typename Visit>
    void VisitAtLeast(int side, Level level, Visit visit) const;

    std::array<Cell, GRID> m_cells{};
    // Per point and line: its eight neighbours for both sides at once (see ShapesOfBothSidesKey).
    std::array<std::array<std::uint16_t, 4>, GRID> m_keys{};
    std::array<std::array<std::array<Shape, 4>, 2>, GRID> m_shapes{};
    // Per point and side: the four shapes as digits of base 9, the index of their summary.
    std::array<std::array<std::uint16_t, 2>, GRID> m_summaries{};
    std::array<std::uint8_t, GRID> m_near{};
    // Per side and level, the empty points at that level as bits of their point numbers, which
    // run in board order: the lists of points at a level are read from them.
    static constexpr int WORDS = (GRID + 63) / 64;
    using PointBits = std::array<std::uint64_t, WORDS>;
    std::array<std::array<PointBits, LEVELS>, 2> m_levelBits{};
    std::array<std::array<int, LEVELS>, 2> m_levelCounts{};
    std::array<std::array<int, 2>, 2> m_shapeWorth{};
    std::vector<int> m_moves;
    std::vector<Span> m_spans;  // one more than there are stones: the span after each
    // What each stone changed, so that taking it back restores instead of working it out again:
    // every shape it changed, with the summary index and level from before and the level after,
    // and the sums from before it.
    struct Change {
        std::int16_t point;
        std::uint8_t sideAndLine;  // side · 4 + line
        Shape shape;
        Level level;
        Level levelAfter;  // kept, so that taking the change back reads no table
        std::uint16_t summary;
    };
    struct Sums {
        std::array<std::array<int, LEVELS>, 2> levelCounts;
        std::array<std::array<int, 2>, 2> shapeWorth;
        int firstChange;
    };
    std::vector<Change> m_changes;  // sized for a full board once: written by index
    int m_nChanges = 0;
    std::vector<Sums> m_sums;  // one per stone
    std::uint64_t m_hash = 0;
    int m_nToMove = 0;
};

// Zobrist keys, one per point and side, and one for the side to move.
std::uint64_t StoneKey(int point, int side);
std::uint64_t SideKey();

}  // namespace contender
