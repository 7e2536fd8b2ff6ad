// How long the brain may think about one move, from what the manager says of its clock.
//
// The manager's INFO values are milliseconds: timeout_turn limits every move (0: answer as fast
// as possible), timeout_match the whole match (0: no limit), time_left what the match has left.
// The budget keeps a safety margin for what the brain cannot see (the manager's own overhead,
// pipes, a machine busy with other work) and spends only a share of the match's time on one
// move, so that a long game never runs out of it.
#pragma once

#include <chrono>
#include <optional>

using Milliseconds = std::chrono::milliseconds;

struct TimeControl {
    std::optional<int> turnMs;
    std::optional<int> matchMs;
    std::optional<int> leftMs;

    // time_left counts only when the match has a limit (or the manager never said it has none);
    // before the first time_left, the whole match is left.
    bool MatchClockRuns() const { return matchMs ? *matchMs > 0 : leftMs.has_value(); }
    int MatchLeftMs() const { return leftMs ? *leftMs : *matchMs; }
    // Without a turn limit or a running match clock the brain searches to its fixed depth.
    bool Running() const { return turnMs || MatchClockRuns(); }
};

// The match's time left is shared among this many moves still to come, at least.
inline constexpr int MATCH_MOVES_AHEAD = 20;

// Time kept back from a limit of limit milliseconds.
Milliseconds SafetyMargin(Milliseconds limit);

// What one move may take in all, never below zero; only for a running clock.
Milliseconds MoveBudget(const TimeControl& clock);

// Whether the budget is the turn limit's rather than a share of the match: then time a move
// leaves unused is lost, not saved for later moves.
bool TurnLimitBinds(const TimeControl& clock);

// Whether the next depth of an iterative search is likely to end inside the budget, from the
// time spent so far and the times of the last two depths (zero when there was none).
bool NextDepthFits(Milliseconds elapsed, Milliseconds last, Milliseconds beforeLast,
                   Milliseconds budget);
