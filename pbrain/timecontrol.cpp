#include "timecontrol.h"

#include <algorithm>

namespace {

// A new depth costs a few times the one before (measured: 4 to 10 times between depths 3 and 7);
// the ratio of the last two depths is trusted within these bounds.
constexpr double MIN_GROWTH = 3.0;
constexpr double MAX_GROWTH = 10.0;
constexpr double DEFAULT_GROWTH = 5.0;
// Below this a depth's time says little about the next one.
constexpr Milliseconds MEASURABLE{2};

}  // namespace

Milliseconds SafetyMargin(Milliseconds limit) {
    // A fixed part for scheduling and pipes on a loaded machine, and a part that grows with the
    // limit for the unknowns of the manager's clock; never more than half the limit. On a
    // loaded machine, and with a busy loop sharing the brain's core, the slowest moves a match
    // runner timed ended 30 to 80 ms after the search's own deadline, which lies a little short
    // of the budget: with both, a move of one second keeps about 70 ms spare.
    return std::min(limit / 2, Milliseconds{40} + limit / 32);
}

Milliseconds MoveBudget(const TimeControl& clock) {
    std::optional<Milliseconds> hardLimit;
    std::optional<Milliseconds> share;
    if (clock.turnMs) hardLimit = Milliseconds{std::max(*clock.turnMs, 0)};
    if (clock.MatchClockRuns()) {
        const Milliseconds left{std::max(clock.MatchLeftMs(), 0)};
        hardLimit = hardLimit ? std::min(*hardLimit, left) : left;
        share = left / MATCH_MOVES_AHEAD;
    }
    Milliseconds budget = hardLimit ? *hardLimit - SafetyMargin(*hardLimit) : Milliseconds{0};
    if (share) budget = std::min(budget, *share);
    return std::max(budget, Milliseconds{0});
}

bool TurnLimitBinds(const TimeControl& clock) {
    if (!clock.turnMs) return false;
    const Milliseconds turn{std::max(*clock.turnMs, 0)};
    return MoveBudget(clock) >= turn - SafetyMargin(turn);
}

bool NextDepthFits(Milliseconds elapsed, Milliseconds last, Milliseconds beforeLast,
                   Milliseconds budget) {
    double growth = DEFAULT_GROWTH;
    if (beforeLast >= MEASURABLE) {
        growth = std::clamp(static_cast<double>(last.count()) / beforeLast.count(), MIN_GROWTH,
                            MAX_GROWTH);
    }
    const double predicted = static_cast<double>(last.count()) * growth;
    return static_cast<double>(elapsed.count()) + predicted <= static_cast<double>(budget.count());
}
