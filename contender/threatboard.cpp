#include "threatboard.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "evaluation.h"

namespace contender {

namespace {

// Worth of a shape toward the evaluation and the ordering of moves. The steps grow fast enough
// that one stronger shape outweighs a few weaker ones.
constexpr std::array<int, 9> SHAPE_VALUE = {0, 1, 4, 12, 14, 40, 50, 120, 500};

std::array<int, SIZE * SIZE> MakeInterior() {
    std::array<int, SIZE * SIZE> points{};
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) points[y * SIZE + x] = PointAt(x, y);
    }
    return points;
}
const std::array<int, SIZE * SIZE> INTERIOR = MakeInterior();

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Keys {
    std::array<std::array<std::uint64_t, 2>, GRID> stone{};
    std::uint64_t side = 0;
};
Keys MakeZobristKeys() {
    Keys k;
    std::uint64_t state = 0x51A7F00D;
    for (auto& point : k.stone) {
        point[0] = SplitMix(state);
        point[1] = SplitMix(state);
    }
    k.side = SplitMix(state);
    return k;
}
// Built before main, as the tables below: read at every stone, with no guard to check.
const Keys ZOBRIST_KEYS = MakeZobristKeys();

Level LevelOf(const std::array<Shape, 4>& shapes) {
    int fives = 0, openFours = 0, fours = 0, openThrees = 0, threes = 0, any = 0;
    for (Shape s : shapes) {
        fives += s == Shape::Five;
        openFours += s == Shape::OpenFour;
        fours += s == Shape::Four;
        openThrees += s == Shape::OpenThree;
        threes += s == Shape::Three;
        any += s >= Shape::One;
    }
    if (fives) return Level::Five;
    if (openFours || fours >= 2) return Level::OpenFour;
    if (fours && openThrees) return Level::FourThree;
    if (fours) return Level::Four;
    if (openThrees >= 2) return Level::DoubleThree;
    if (openThrees) return Level::OpenThree;
    if (threes) return Level::Three;
    return any ? Level::Low : Level::None;
}

int ValueOf(const std::array<Shape, 4>& shapes, Level level) {
    int value = 0;
    for (Shape s : shapes) value += SHAPE_VALUE[static_cast<int>(s)];
    // Two threats from one stone are worth more than apart: they cannot both be answered.
    switch (level) {
        case Level::OpenFour: value += 150; break;
        case Level::FourThree: value += 150; break;
        case Level::DoubleThree: value += 80; break;
        default: break;
    }
    return value;
}

std::array<Summary, COMBINATIONS> BuildSummaries() {
    std::array<Summary, COMBINATIONS> table{};
    for (int index = 0; index < COMBINATIONS; ++index) {
        std::array<Shape, 4> shapes{};
        int rest = index;
        for (Shape& shape : shapes) {
            shape = static_cast<Shape>(rest % SHAPES);
            rest /= SHAPES;
        }
        const Level level = LevelOf(shapes);
        std::array<std::int16_t, 2> worth{};
        for (Shape shape : shapes) {
            if (shape == Shape::None) continue;
            worth[0] =
                static_cast<std::int16_t>(worth[0] + ActiveWeights()[OwnShapeFeature(shape)]);
            worth[1] =
                static_cast<std::int16_t>(worth[1] + ActiveWeights()[OtherShapeFeature(shape)]);
        }
        const int combo = ComboOf(shapes);
        for (int role = 0; role < 2; ++role) {
            worth[role] = static_cast<std::int16_t>(
                worth[role] + COMBO_WEIGHTS[role][combo] * ActiveComboPercent() / 100);
        }
        table[index] = {level, static_cast<std::int16_t>(ValueOf(shapes, level)), worth};
    }
    return table;
}

// A summary's index has each line's shape as one digit of base 9.
constexpr std::array<int, 4> SUMMARY_DIGIT = {1, SHAPES, SHAPES * SHAPES, SHAPES * SHAPES * SHAPES};

std::uint16_t SummaryIndex(const std::array<Shape, 4>& shapes) {
    int index = 0;
    for (int line = 0; line < 4; ++line) {
        index += static_cast<int>(shapes[line]) * SUMMARY_DIGIT[line];
    }
    return static_cast<std::uint16_t>(index);
}

}  // namespace

// Built before main, as the keys above.
const std::array<Summary, COMBINATIONS> SUMMARIES = BuildSummaries();

std::uint64_t StoneKey(int point, int side) {
    return ZOBRIST_KEYS.stone[point][side];
}
std::uint64_t SideKey() {
    return ZOBRIST_KEYS.side;
}

std::uint64_t CThreatBoard::HashAfter(int point) const {
    return m_hash ^ ZOBRIST_KEYS.stone[point][m_nToMove] ^ ZOBRIST_KEYS.side;
}

// How far from a stone a point counts as near it.
constexpr int REACH = 2;
// A stone reaches four points each way on each line, and changes a shape there for either
// side: at most this many shapes change with it.
constexpr int MAX_CHANGES_PER_STONE = 4 * 2 * 4 * 2;

CThreatBoard::CThreatBoard() {
    m_moves.reserve(SIZE * SIZE);
    m_spans.reserve(SIZE * SIZE + 1);
    m_sums.reserve(SIZE * SIZE);
    m_changes.resize(static_cast<std::size_t>(SIZE * SIZE * MAX_CHANGES_PER_STONE));
    Clear();
}

void CThreatBoard::SetUp(const std::array<unsigned char, SIZE * SIZE>& cells) {
    std::vector<int> mine, theirs;
    for (int i = 0; i < SIZE * SIZE; ++i) {
        if (cells[i] == 0) mine.push_back(PointAt(i % SIZE, i / SIZE));
        else if (cells[i] == 1) theirs.push_back(PointAt(i % SIZE, i / SIZE));
    }
    // The side to move at the end is the owner of `mine`: put the surplus of theirs first.
    std::size_t m = 0, t = 0;
    Clear();
    if (theirs.size() >= mine.size()) Pass();
    while (m < mine.size() || t < theirs.size()) {
        const bool mineTurn = ToMove() == 0;
        if (mineTurn && m < mine.size()) Play(mine[m++]);
        else if (!mineTurn && t < theirs.size()) Play(theirs[t++]);
        else Pass();
    }
    if (ToMove() != 0) Pass();
}

void CThreatBoard::Clear() {
    m_cells.fill(Cell::Wall);
    for (int p : INTERIOR) m_cells[p] = Cell::Empty;
    m_near.fill(0);
    m_levelCounts = {};
    m_levelBits = {};
    m_shapeWorth = {};
    m_moves.clear();
    m_sums.clear();
    m_nChanges = 0;
    m_spans.assign(1, Span{0, -1, 0, -1});
    m_hash = 0;
    m_nToMove = 0;
    for (int p : INTERIOR) {
        for (int line = 0; line < 4; ++line) {
            int key = 0;
            for (int offset = -4; offset <= 4; ++offset) {
                if (offset == 0) continue;
                if (m_cells[p + offset * LINE_STEP[line]] == Cell::Wall) {
                    key += static_cast<int>(Occupant::Wall) << BitPlace(offset);
                }
            }
            m_keys[p][line] = static_cast<std::uint16_t>(key);
            const auto& shapes = ShapesOfBothSidesKey(key);
            for (int side = 0; side < 2; ++side) m_shapes[p][side][line] = shapes[side];
        }
        for (int side = 0; side < 2; ++side) {
            Summarise(p, side);
            Tally(p, side, 1);
        }
    }
}

void CThreatBoard::Summarise(int point, int side) {
    m_summaries[point][side] = SummaryIndex(m_shapes[point][side]);
}

void CThreatBoard::SetLevelBit(int point, int side, Level level, bool on) {
    std::uint64_t& word = m_levelBits[side][static_cast<int>(level)][point >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (point & 63);
    word = on ? word | bit : word & ~bit;
}

void CThreatBoard::MoveLevelBit(int point, int side, Level from, Level to) {
    SetLevelBit(point, side, from, false);
    SetLevelBit(point, side, to, true);
}

void CThreatBoard::Tally(int point, int side, int sign) {
    const Summary& summary = SUMMARIES[m_summaries[point][side]];
    m_levelCounts[side][static_cast<int>(summary.level)] += sign;
    SetLevelBit(point, side, summary.level, sign > 0);
    m_shapeWorth[side][0] += sign * summary.worth[0];
    m_shapeWorth[side][1] += sign * summary.worth[1];
}

// Called some twenty times for every stone put down: inlined into Place.
[[gnu::always_inline]] inline void CThreatBoard::Reshape(int point, int side, int line,
                                                         Shape shape, Running& running) {
    // Only empty points count, and only theirs are kept: an occupied point's stand as they were
    // when its stone went down, which is right again when it is taken back. The summary's index
    // has the shape as its digit of the line, so it moves by the difference; the sums take only
    // what changed.
    std::uint16_t& index = m_summaries[point][side];
    const std::uint16_t before = index;
    const Shape old = m_shapes[point][side][line];
    const Summary& was = SUMMARIES[before];
    index = static_cast<std::uint16_t>(
        before + (static_cast<int>(shape) - static_cast<int>(old)) * SUMMARY_DIGIT[line]);
    m_shapes[point][side][line] = shape;
    const Summary& now = SUMMARIES[index];
    running.log[running.nChanges++] = {
        static_cast<std::int16_t>(point), static_cast<std::uint8_t>(side * 4 + line), old,
        was.level, now.level, before};
    if (now.level != was.level) {
        --m_levelCounts[side][static_cast<int>(was.level)];
        ++m_levelCounts[side][static_cast<int>(now.level)];
        MoveLevelBit(point, side, was.level, now.level);
    }
    running.worth[side][0] += now.worth[0] - was.worth[0];
    running.worth[side][1] += now.worth[1] - was.worth[1];
}

void CThreatBoard::MoveKeysAndNear(int point, int occupant, bool placing) {
    // Every point within four of a stone on the board lies inside the padding, so all 32 keys
    // are written without looking for the wall: the keys of wall points are never read. Loops of
    // fixed length with one sign, unrolled, cost a fraction of a loop that stops at the wall.
    const int sign = placing ? 1 : -1;
#pragma GCC unroll 4
    for (int line = 0; line < 4; ++line) {
        const int step = LINE_STEP[line];
#pragma GCC unroll 4
        for (int k = 1; k <= 4; ++k) {
            std::uint16_t& before = m_keys[point - k * step][line];
            std::uint16_t& after = m_keys[point + k * step][line];
            before = static_cast<std::uint16_t>(before + sign * (occupant << BitPlace(k)));
            after = static_cast<std::uint16_t>(after + sign * (occupant << BitPlace(-k)));
        }
    }
    // The square of near points is kept as loops: unrolled, it measured some 5 % slower.
#pragma GCC unroll 1
    for (int dy = -2; dy <= 2; ++dy) {
#pragma GCC unroll 1
        for (int dx = -2; dx <= 2; ++dx) {
            m_near[point + dy * STRIDE + dx] =
                static_cast<std::uint8_t>(m_near[point + dy * STRIDE + dx] + sign);
        }
    }
}

void CThreatBoard::Place(int point, Cell cell) {
    m_sums.push_back({m_levelCounts, m_shapeWorth, m_nChanges});
    // The stone's own point leaves the sums of empty points; its shapes stay as they are until
    // it is taken back, when every stone put down after it is gone and they are right again.
    for (int side = 0; side < 2; ++side) Tally(point, side, -1);
    m_cells[point] = cell;
    // The stone's two bits in its neighbours' keys; Side0 and Side1 are 1 and 2, as Cell.
    const int occupant = static_cast<int>(cell);
    MoveKeysAndNear(point, occupant, true);
    // The log's end and the worth that every change moves are kept apart from the board while
    // the stone goes down: as members, each would be read again after every store of a shape,
    // since the compiler must assume that a store of a byte may change anything.
    Running running{m_changes.data(), m_nChanges, m_shapeWorth};
    // Wall points are never empty: no need to stop at the wall. Only the lines are unrolled:
    // with the shape updates inlined, unrolling the 8 points of a line as well made this some
    // 22 KB of code, and it ran some 8 % slower.
#pragma GCC unroll 4
    for (int line = 0; line < 4; ++line) {
        const int step = LINE_STEP[line];
#pragma GCC unroll 1
        for (int dir = -1; dir <= 1; dir += 2) {
#pragma GCC unroll 1
            for (int k = 1; k <= 4; ++k) {
                const int q = point + dir * k * step;
                if (m_cells[q] != Cell::Empty) continue;
                // Most stones change a distant point's key but not its shape: then its
                // summary stands as it is.
                const auto& shapes = ShapesOfBothSidesKey(m_keys[q][line]);
#pragma GCC unroll 2
                for (int side = 0; side < 2; ++side) {
                    if (shapes[side] != m_shapes[q][side][line]) {
                        Reshape(q, side, line, shapes[side], running);
                    }
                }
            }
        }
    }
    m_nChanges = running.nChanges;
    m_shapeWorth = running.worth;
}

void CThreatBoard::Remove(int point) {
    const Sums& before = m_sums.back();
    // A point lies on one line through the stone: each side of it changed once at most, and
    // the order within a stone does not matter.
    // Locals for the same reason as in Place.
    const Change* const log = m_changes.data();
    int nChanges = m_nChanges;
    while (nChanges > before.firstChange) {
        const Change& c = log[--nChanges];
        const int side = c.sideAndLine >> 2;
        m_shapes[c.point][side][c.sideAndLine & 3] = c.shape;
        m_summaries[c.point][side] = c.summary;
        if (c.level != c.levelAfter) MoveLevelBit(c.point, side, c.levelAfter, c.level);
    }
    m_nChanges = nChanges;
    m_levelCounts = before.levelCounts;
    m_shapeWorth = before.shapeWorth;
    m_sums.pop_back();
    // The point's own level is as it was when the stone went down, and its bit returns.
    for (int side = 0; side < 2; ++side) {
        SetLevelBit(point, side, LevelAt(point, side), true);
    }
    const int occupant = static_cast<int>(m_cells[point]);
    m_cells[point] = Cell::Empty;
    MoveKeysAndNear(point, occupant, false);
}

void CThreatBoard::Play(int point) {
    assert(m_cells[point] == Cell::Empty);
    Place(point, m_nToMove == 0 ? Cell::Side0 : Cell::Side1);
    m_hash ^= StoneKey(point, m_nToMove) ^ SideKey();
    m_moves.push_back(point);
    const Span& was = m_spans.back();
    const int x = XOf(point), y = YOf(point);
    const bool first = was.firstX > was.lastX;
    m_spans.push_back({std::max(0, first ? x - REACH : std::min(was.firstX, x - REACH)),
                       std::min(SIZE - 1, first ? x + REACH : std::max(was.lastX, x + REACH)),
                       std::max(0, first ? y - REACH : std::min(was.firstY, y - REACH)),
                       std::min(SIZE - 1, first ? y + REACH : std::max(was.lastY, y + REACH))});
    m_nToMove ^= 1;
}

void CThreatBoard::Undo() {
    const int point = m_moves.back();
    m_moves.pop_back();
    m_spans.pop_back();
    m_nToMove ^= 1;
    m_hash ^= StoneKey(point, m_nToMove) ^ SideKey();
    Remove(point);
}

void CThreatBoard::Pass() {
    m_nToMove ^= 1;
    m_hash ^= SideKey();
}

void CThreatBoard::UndoPass() {
    Pass();
}

int CThreatBoard::CountAtLeast(int side, Level level) const {
    int n = 0;
    for (int l = static_cast<int>(level); l < LEVELS; ++l) n += m_levelCounts[side][l];
    return n;
}

void CThreatBoard::NearPoints(std::vector<int>& out) const {
    out.clear();
    const Span& s = Around();
    for (int y = s.firstY; y <= s.lastY; ++y) {
        for (int x = s.firstX; x <= s.lastX; ++x) {
            const int p = PointAt(x, y);
            if (m_cells[p] == Cell::Empty && m_near[p] > 0) out.push_back(p);
        }
    }
}

template <typename Visit>
void CThreatBoard::VisitAtLeast(int side, Level level, Visit visit) const {
    // The counts say how many there are: the walk stops at the last.
    int left = CountAtLeast(side, level);
    if (left == 0) return;
    const auto& bitsOfLevel = m_levelBits[side];
    for (int word = 0; word < WORDS; ++word) {
        std::uint64_t bits = 0;
        for (int l = static_cast<int>(level); l < LEVELS; ++l) bits |= bitsOfLevel[l][word];
        while (bits != 0) {
            if (visit(word * 64 + std::countr_zero(bits)) || --left == 0) return;
            bits &= bits - 1;
        }
    }
}

void CThreatBoard::PointsAtLeast(int side, Level level, std::vector<int>& out) const {
    out.clear();
    VisitAtLeast(side, level, [&](int p) {
        out.push_back(p);
        return false;
    });
}

int CThreatBoard::FirstPointAtLeast(int side, Level level) const {
    int found = -1;
    VisitAtLeast(side, level, [&](int p) {
        found = p;
        return true;
    });
    return found;
}

int CThreatBoard::FivePointOnLine(int from, int line, int side) const {
    const int step = LINE_STEP[line];
    for (int dir = -1; dir <= 1; dir += 2) {
        for (int k = 1; k <= 4; ++k) {
            const int q = from + dir * k * step;
            if (m_cells[q] == Cell::Wall) break;
            if (m_cells[q] == Cell::Empty && m_shapes[q][side][line] == Shape::Five) return q;
        }
    }
    return -1;
}

int CThreatBoard::AnyFivePoint(int side) const {
    int found = -1;
    VisitAtLeast(side, Level::Five, [&](int p) {
        found = p;
        return true;
    });
    return found;
}

}  // namespace contender
