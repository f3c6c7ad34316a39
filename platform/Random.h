// SPDX-License-Identifier: GPL-3.0-or-later
// The game's random numbers: a 32-bit linear congruential generator, so that a seed fixes a
// whole game (its categories, words and pictures).
#pragma once

#include <cstdint>

extern std::uint32_t RandSeed;

// A number in 0..range-1, uniformly; 0 when range is not positive.
int Random(int range);

// Seeds the generator with the time of day in UTC, in milliseconds since midnight.
void Randomize();
