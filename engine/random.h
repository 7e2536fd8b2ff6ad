// The process-wide pseudo-random generator: every draw yields 15 bits (0..32767).
//
// The search depth, the computer's opening reply and the Zobrist keys all continue one sequence,
// seeded with the current time in seconds whenever an engine is built. Tests replace the clock
// (or seed directly) so that keys and draws are reproducible.
#pragma once

#include <cstdint>

inline constexpr int RANDOM_MAX = 32767;

// Next number of the sequence, 0..RANDOM_MAX.
int DrawRandom();

// Restarts the sequence from a given seed.
void SeedRandom(std::uint32_t seed);

// Seeds with the clock's current time in seconds (what building an engine does).
void SeedRandomFromClock();

// Replaces the clock used by SeedRandomFromClock; nullptr restores the system clock.
using RandomClock = std::int64_t (*)();
void SetRandomClock(RandomClock clock);
