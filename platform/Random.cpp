// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include "Backend.h"

// Holds one shared seed: Random steps it and scales it to a range, Randomize replaces it from the
// backend's clock.
std::uint32_t RandSeed = 0;

int Random(int range)
{
    RandSeed = RandSeed * 134775813u + 1u;
    // The seed has already moved, so such a call still uses up a number.
    if (range <= 0)
        return 0;
    return static_cast<int>(
        (static_cast<std::uint64_t>(RandSeed) * static_cast<std::uint32_t>(range)) >> 32);
}

void Randomize()
{
    RandSeed = CurrentBackend().TimeOfDay();
}
