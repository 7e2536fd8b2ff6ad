#include "threatanswers.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace contender {

namespace {

// How far from the point it would be played a threat's defences can lie: an open four's window
// is six points long.
constexpr int THREAT_REACH = 5;

}  // namespace

void CThreatAnswers::Prepare(const CThreatBoard& board) {
    m_pBoard = &board;
    m_nMe = board.ToMove();
    const int other = 1 - m_nMe;
    m_lines.clear();
    m_bThreatened = board.CountAtLeast(other, Level::FourThree) > 0;
    if (!m_bThreatened) return;
    m_reach = board.CountAtLeast(other, Level::OpenFour) > 0 ? Shape::Four : Shape::Three;
    board.PointsAtLeast(other, Level::FourThree, m_threatPoints);
    for (int q : m_threatPoints) {
        for (int line = 0; line < 4; ++line) {
            if (board.ShapeAt(q, other, line) >= Shape::OpenThree) m_lines.emplace_back(q, line);
        }
    }
}

bool CThreatAnswers::OnThreatLine(int point, int line) const {
    const int step = LINE_STEP[line];
    for (const auto& [q, threatLine] : m_lines) {
        if (threatLine != line) continue;
        // The padding around the board keeps a line from running into the next row.
        const int steps = (point - q) / step;
        if (steps * step == point - q && std::abs(steps) <= THREAT_REACH) return true;
    }
    return false;
}

bool CThreatAnswers::Answers(int point) const {
    if (!m_bThreatened) return false;
    const CThreatBoard& board = *m_pBoard;
    if (board.LevelAt(point, m_nMe) >= Level::Four) return true;
    for (int line = 0; line < 4; ++line) {
        if (board.ShapeAt(point, 1 - m_nMe, line) >= m_reach && OnThreatLine(point, line)) {
            return true;
        }
    }
    return false;
}

void CThreatAnswers::Collect(std::vector<int>& out) const {
    out.clear();
    if (!m_bThreatened) return;
    const CThreatBoard& board = *m_pBoard;
    // A four of our own answers anything. Only points near stones are candidates, as in the
    // search's own list.
    board.PointsAtLeast(m_nMe, Level::Four, out);
    std::erase_if(out, [&](int p) { return !board.Near(p); });
    // The steps of LINE_STEP as columns and rows.
    constexpr std::array<std::array<int, 2>, 4> LINE_DIRECTION = {
        {{1, 0}, {0, 1}, {1, 1}, {-1, 1}}};
    for (const auto& [q, line] : m_lines) {
        const int x = XOf(q), y = YOf(q);
        const auto [dx, dy] = LINE_DIRECTION[line];
        for (int k = -THREAT_REACH; k <= THREAT_REACH; ++k) {
            const int px = x + k * dx, py = y + k * dy;
            if (px < 0 || px >= SIZE || py < 0 || py >= SIZE) continue;
            const int p = PointAt(px, py);
            if (!board.IsEmpty(p) || !board.Near(p) ||
                board.ShapeAt(p, 1 - m_nMe, line) < m_reach) {
                continue;
            }
            if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
        }
    }
}

}  // namespace contender
