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

// A step of the grid that falls exactly at the moment the next tick is computed counts as gone by,
// as missed ones do: the next tick is the step after it, strictly after `now`, never `now` itself.
TEST(TimerSchedule, aTickDueExactlyNowIsNotTheNextOne)
{
    const auto period = TimerSchedule::Period(1);
    const Clock::time_point last {};
    struct Case {
        const char* what;
        std::chrono::nanoseconds now, next; // both from `last`
    };
    const Case cases[] = {
        {"the next step is now", period, 2 * period},
        {"a later step is now", 3 * period, 4 * period},
        {"a moment before the next step", period - 1ns, period},
        {"a moment after a later step", 3 * period + 1ns, 4 * period},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerSchedule::Next(last, period, last + c.now) - last, c.next) << c.what;
}

} // namespace

// After a tick that ran late, the next one is on the grid, ahead, and never less than half a
// period away, so that two ticks never come almost together; on time, it is one period on.
TEST(TimerSchedule, theTickAfterALateOneKeepsHalfAPeriodAway)
{
    const auto period = TimerSchedule::Period(1);
    const Clock::time_point due {};
    struct Case {
        std::chrono::nanoseconds late; // how long after `due` the tick ran
        std::chrono::nanoseconds next; // the next tick, after `due`
    };
    const Case cases[] = {
        {0ns, period}, {1ms, period}, {period / 2 - 1ns, period}, // still half a period ahead
        {period / 2, period}, // exactly half a period ahead: still taken
        {period / 2 + 1ns, 2 * period}, // the step only moments away is skipped
        {period - 1ns, 2 * period},
        {period + 100ms, period * 8}, // step 8 is 9.4 ms ahead, more than half a period
        {period * 8 - 3ms, period * 9}, // step 8 is 3 ms ahead: too close
    };
    for (const Case& c : cases) {
        const auto next = TimerSchedule::AfterTick(due, period, due + c.late);
        EXPECT_EQ(next - due, c.next) << "late by " << c.late.count() << " ns";
        EXPECT_GE(next - (due + c.late), period / 2) << "late by " << c.late.count() << " ns";
        EXPECT_EQ((next - due) % period, 0ns) << "stays on the grid";
    }
}
