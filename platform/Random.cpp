#include "Random.h"

#include <chrono>

std::uint32_t RandSeed = 0;

int Random(int range)
{
    RandSeed = RandSeed * 134775813u + 1u;
    if (range <= 0)
        return 0;
    return static_cast<int>(
        (static_cast<std::uint64_t>(RandSeed) * static_cast<std::uint32_t>(range)) >> 32);
}

void Randomize()
{
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto sinceMidnight
        = duration_cast<milliseconds>(now) % duration_cast<milliseconds>(days(1));
    RandSeed = static_cast<std::uint32_t>(sinceMidnight.count());
}
