#include "random.h"

#include <ctime>

namespace {

// A linear congruential generator whose draws keep bits 16..30 of the state: 15 bits each,
// the contract the rest of the program relies on (the C library's rand here yields 31).
std::uint32_t g_randomState = 1;

std::int64_t SystemSeconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

RandomClock g_randomClock = &SystemSeconds;

}  // namespace

int DrawRandom() {
    g_randomState = g_randomState * 1103515245u + 12345u;
    return static_cast<int>((g_randomState >> 16) & RANDOM_MAX);
}

void SeedRandom(std::uint32_t seed) {
    g_randomState = seed;
}

void SeedRandomFromClock() {
    SeedRandom(static_cast<std::uint32_t>(g_randomClock()));
}

void SetRandomClock(RandomClock clock) {
    g_randomClock = clock ? clock : &SystemSeconds;
}
