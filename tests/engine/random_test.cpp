// The process-wide generator: 15-bit draws, reproducible from a seed or a supplied clock.
#include "random.h"

#include <gtest/gtest.h>

#include <vector>

#include "boardfixture.h"

namespace {

std::vector<int> Draws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(DrawRandom());
    return out;
}

TEST(Random, DrawsFifteenBitsAndCoverTheRange) {
    SeedRandom(7);
    int low = RANDOM_MAX, high = 0;
    for (int v : Draws(100000)) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, RANDOM_MAX);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 16);
    EXPECT_GT(high, RANDOM_MAX - 16);
}

TEST(Random, SameSeedSameSequence) {
    SeedRandom(2026);
    const auto first = Draws(50);
    SeedRandom(2026);
    EXPECT_EQ(Draws(50), first);
    SeedRandom(2027);
    EXPECT_NE(Draws(50), first);
}

TEST(Random, SeedsFromTheSuppliedClock) {
    UseFixedClock();
    SeedRandomFromClock();
    const auto first = Draws(10);
    SeedRandomFromClock();
    EXPECT_EQ(Draws(10), first);
    SetRandomClock(nullptr);
}

}  // namespace
