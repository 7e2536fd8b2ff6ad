// The brain under a clock of its own: the contender searches until its soft limit and never past
// its hard one, and the manager's stop ends it at once.
#include <algorithm>
#include <array>

#include "brainplayer.h"
#include "contendersearch.h"

namespace {

// A new depth costs a few times the one before, and one cut short is mostly lost: when the time
// saved would serve later moves, none starts after this share of the budget.
constexpr int SOFT_SHARE_PERCENT = 60;
// The search stops this far into the budget: unwinding it, and a machine busy with other work,
// take the rest, so the move is never late.
constexpr int HARD_SHARE_PERCENT = 96;
// What the brain takes besides the contender's table: the game's engine and its table, the
// proofs' tables, code and stacks (measured near 28 MB; the table of proved wins by threes
// added 2 MB since).
constexpr std::size_t MEMORY_BESIDES_TABLE = 32u << 20;

std::string PointText(contender::Point p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

}  // namespace

std::size_t ContenderTableMemory(int maxMemoryBytes) {
    if (maxMemoryBytes <= 0) return 0;
    const auto limit = static_cast<std::size_t>(maxMemoryBytes);
    // Too little to keep to: the smallest table, which is as close as the brain can come.
    return limit > MEMORY_BESIDES_TABLE ? limit - MEMORY_BESIDES_TABLE : 1;
}

std::string ContenderMessage(const contender::ThinkReport& report, Milliseconds elapsed) {
    const auto ms = static_cast<std::uint64_t>(elapsed.count());
    const std::uint64_t perSecond = report.nodes * 1000 / (ms > 0 ? ms : 1);
    std::string text = "MESSAGE depth " + std::to_string(report.depth) + " ev " +
                       std::to_string(report.value) + " n " + std::to_string(report.nodes) +
                       " n/s " + std::to_string(perSecond) + " tm " + std::to_string(ms) +
                       " best " + PointText(report.move);
    text += ' ';
    text += report.reason;
    text += " pv";
    for (const contender::Point& p : report.pv) {
        text += ' ';
        text += PointText(p);
    }
    return text;
}

MoveChoice CBrainPlayer::ContenderReply(const CBrainBoard& board) {
    const std::size_t tableBytes = ContenderTableMemory(m_limits.maxMemoryBytes);
    if (!m_pContender) m_pContender = std::make_unique<contender::CContenderSearch>(tableBytes);
    m_pContender->SetTableMemory(tableBytes);
    const Milliseconds budget = MoveBudget(m_limits.clock);
    contender::ThinkLimits limits;
    limits.deadline = m_started + budget * HARD_SHARE_PERCENT / 100;
    // Under a turn limit that binds, time left over is lost: the search deepens until the hard
    // limit, and a depth cut short still gives what it found.
    limits.softDeadline = TurnLimitBinds(m_limits.clock)
                              ? limits.deadline
                              : m_started + budget * SOFT_SHARE_PERCENT / 100;
    limits.stop = &m_signal.Flag();

    std::array<unsigned char, BOARD_CELLS> cells{};
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) cells[x + BOARD_SIZE * y] = board.At(x, y);
    }
    m_signal.Begin(m_nRequestLine, limits.deadline);
    const contender::ThinkReport result = m_pContender->Think(
        cells, limits, [this](const contender::ThinkReport& report) {
            if (m_sink) m_sink(ContenderMessage(report, Elapsed()));
        });
    m_signal.End();
    m_bCutShort = m_signal.Flag().load();
    if (result.move.x < 0 || board.At(result.move.x, result.move.y) != NOSTONE) {
        return {ChoiceStatus::NoMove, {-1, -1}};
    }
    return {ChoiceStatus::Chosen, {result.move.x, result.move.y}};
}
