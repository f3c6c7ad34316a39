// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"

#include "platform/headless/HeadlessBackend.h"

#include <chrono>
#include <gtest/gtest.h>
#include <vector>

using headless::HeadlessBackend;

namespace
{

// Checks the generator against hand-computed sequences, then its bounds, then how it is seeded.
// The generator is driven through the global RandSeed: a test writes a seed there and each draw
// advances it, so results depend on the order of calls. Seeding is checked by calling Randomize
// while a HeadlessBackend exists and reading RandSeed back.
struct Golden {
    std::uint32_t seed;
    int range;
    std::vector<int> draws;
};

// Worked out by hand from state := state * 134775813 + 1 (mod 2^32), draw := (state * range) >> 32.
const Golden goldens[] = {
    {0, 21, {0, 0, 18, 4, 5, 14, 6, 3}},
    {1, 5, {0, 4, 1, 1, 3, 1, 0, 1}},
    {12345678, 1976, {1237, 1029, 210, 1822, 726, 607, 434, 714}},
    {86399999, 3, {2, 2, 1, 0, 0, 0, 2, 2}},
    {0xFFFFFFFF, 100, {96, 20, 51, 13, 87, 2, 47, 95}},
};

TEST(Random, followsTheGoldenSequenceOfEachSeed)
{
    for (const Golden& g : goldens) {
        // From seed 0xFFFFFFFF the first state is 4160191484, and (4160191484 * 100) >> 32 gives
        // 96, the first draw of that row.
        RandSeed = g.seed;
        std::vector<int> draws;
        for (std::size_t i = 0; i < g.draws.size(); ++i)
            draws.push_back(Random(g.range));
        EXPECT_EQ(draws, g.draws) << "seed " << g.seed << ", range " << g.range;
    }
}

TEST(Random, staysWithinItsRange)
{
    RandSeed = 42;
    for (int i = 0; i < 10000; ++i) {
        const int r = Random(21);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 21);
    }
}

TEST(Random, randomizeSeedsWithTheTimeOfDay)
{
    HeadlessBackend backend;
    backend.timeOfDay = 45'296'789; // 12:34:56.789
    Randomize();
    EXPECT_EQ(RandSeed, 45'296'789u);
}

TEST(Random, theTimeOfDayIsUtcMillisecondsSinceMidnight)
{
    HeadlessBackend backend;
    using namespace std::chrono;
    // With timeOfDay left unset the real clock is used, so readings before and after Randomize
    // bracket the seed.
    const auto before
        = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 86'400'000;
    Randomize();
    const auto after
        = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 86'400'000;
    if (after >= before) { // not across midnight
        EXPECT_GE(RandSeed, before);
        EXPECT_LE(RandSeed, after);
    }
    EXPECT_LT(RandSeed, 86'400'000u);
}

} // namespace
