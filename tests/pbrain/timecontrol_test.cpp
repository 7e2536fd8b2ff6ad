// The move budget from the manager's clock, and the decision to search one depth more.
#include "timecontrol.h"

#include <gtest/gtest.h>

namespace {

struct BudgetCase {
    const char* name;
    TimeControl clock;
    bool running;
    int budgetMs;
};

TEST(TimeControl, BudgetFromTurnLimitAndMatchClock) {
    const BudgetCase cases[] = {
        {"nothing said", {}, false, 0},
        {"unlimited match only", {{}, 0, {}}, false, 0},
        {"time left of an unlimited match", {{}, 0, 5000}, false, 0},
        // 1000 less 40 + 1000/32.
        {"turn limit", {1000, {}, {}}, true, 929},
        {"as fast as possible", {0, {}, {}}, true, 0},
        {"turn limit, unlimited match", {5000, 0, 3000}, true, 4804},
        // A twentieth of the match beats the turn limit once time runs short...
        {"match early", {5000, 120000, 120000}, true, 4804},
        {"match later", {5000, 120000, 40000}, true, 2000},
        // ...and without a turn limit, time left is the only limit.
        {"time left alone", {{}, {}, 60000}, true, 3000},
        {"match limit before any time left", {{}, 120000, {}}, true, 6000},
        {"almost no time left", {5000, 120000, 100}, true, 5},
        {"overspent", {5000, 120000, 0}, true, 0},
        {"huge values", {2147483647, 2147483647, 2147483647}, true, 107374182},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.clock.Running(), c.running) << c.name;
        if (c.running) {
            EXPECT_EQ(MoveBudget(c.clock).count(), c.budgetMs) << c.name;
        }
    }
}

TEST(TimeControl, TurnLimitBindsUnlessTheMatchShareIsSmaller) {
    const struct {
        const char* name;
        TimeControl clock;
        bool binds;
    } cases[] = {
        {"turn limit alone", {1000, {}, {}}, true},
        {"turn limit in a long match", {1000, 100000000, 99000000}, true},
        {"turn limit, unlimited match", {5000, 0, 3000}, true},
        {"match share smaller than the turn", {5000, 120000, 40000}, false},
        {"match share just enough", {1000, 120000, 18580}, true},
        {"match share just short", {1000, 120000, 18560}, false},
        {"time left alone", {{}, {}, 60000}, false},
        {"nothing said", {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(TurnLimitBinds(c.clock), c.binds) << c.name;
}

TEST(TimeControl, MarginNeverTakesMoreThanHalf) {
    EXPECT_EQ(SafetyMargin(Milliseconds{0}).count(), 0);
    EXPECT_EQ(SafetyMargin(Milliseconds{50}).count(), 25);
    EXPECT_EQ(SafetyMargin(Milliseconds{100}).count(), 43);
    EXPECT_EQ(SafetyMargin(Milliseconds{1000}).count(), 71);
    EXPECT_EQ(SafetyMargin(Milliseconds{5000}).count(), 196);
}

TEST(TimeControl, NextDepthIsTriedWhenItsPredictedTimeFits) {
    const struct {
        int elapsed, last, beforeLast, budget;
        bool fits;
    } cases[] = {
        {200, 100, 20, 700, true},   // growth 5: 200 + 500
        {200, 100, 20, 699, false},  //
        {200, 100, 90, 500, true},   // growth held at 3 at least
        {200, 100, 5, 1200, true},   // growth held at 10 at most
        {200, 100, 5, 1199, false},  //
        {200, 100, 1, 700, true},    // too short to measure: growth 5
        {0, 0, 0, 0, true},          // nothing known yet costs nothing
        {900, 1, 0, 858, false},     // the budget is spent
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextDepthFits(Milliseconds{c.elapsed}, Milliseconds{c.last},
                                Milliseconds{c.beforeLast}, Milliseconds{c.budget}),
                  c.fits)
            << c.elapsed << " " << c.last << " " << c.beforeLast << " " << c.budget;
    }
}

}  // namespace
