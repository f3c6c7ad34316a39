// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TimerSchedule.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;
using TimerSchedule::Clock;

TEST(TimerSchedule, intervalsRoundUpToWholeSixtyFourthsOfASecond)
{
    struct Case {
        int milliseconds;
        std::chrono::nanoseconds period;
    };
    const Case cases[] = {
        {1, 15'625'000ns},
        {0, 15'625'000ns},
        {-5, 15'625'000ns},
        {15, 15'625'000ns},
        {16, 31'250'000ns},
        {31, 31'250'000ns},
        {32, 46'875'000ns},
        {1000, 1'000'000'000ns},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerSchedule::Period(c.milliseconds), c.period) << c.milliseconds << " ms";
}

TEST(TimerSchedule, aOneMillisecondTimerTicksSixtyFourTimesASecond)
{
    const auto period = TimerSchedule::Period(1);
    Clock::time_point start {};
    auto tick = start;
    int ticks = 0;
    while ((tick = TimerSchedule::Next(tick, period, tick)) <= start + 1s)
        ++ticks;
    EXPECT_EQ(ticks, 64);
}

TEST(TimerSchedule, lateTicksAreDroppedNotBurst)
{
    const auto period = TimerSchedule::Period(1);
    Clock::time_point last {};
    // Woken 100 ms late: the next tick is the first step after now, not the six missed ones.
    const auto now = last + period + 100ms;
    const auto next = TimerSchedule::Next(last, period, now);
    EXPECT_GT(next, now);
    EXPECT_LE(next - now, period);
    EXPECT_EQ((next - last) % period, 0ns) << "stays on the grid";
    // On time: simply one period on.
    EXPECT_EQ(TimerSchedule::Next(last, period, last + 1ms), last + period);
}

TEST(TimerSchedule, afterALateTickTheNextIsNeverAlmostUpon)
{
    const auto period = TimerSchedule::Period(1);
    const Clock::time_point due {};
    struct Case {
        std::chrono::nanoseconds late;
        std::chrono::nanoseconds next; // from `due`
    };
    const Case cases[] = {
        {0ns, period}, // on time: one period on
        {period / 2, period}, // the next step half a period ahead: still taken
        {period / 2 + 1ns, 2 * period}, // less than half a period ahead: skipped
        {period - 1ns, 2 * period},
        {period + 1ns, 2 * period}, // past a whole step: still on the grid
        {3 * period + period * 3 / 4, 5 * period},
    };
    for (const Case& c : cases) {
        const auto next = TimerSchedule::AfterTick(due, period, due + c.late);
        EXPECT_EQ(next - due, c.next) << c.late.count() << " ns late";
        EXPECT_GE(next - (due + c.late), period / 2);
    }
}

} // namespace
