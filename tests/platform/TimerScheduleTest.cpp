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

// A tick that ran late, and when the next one is due.
struct LateTick {
    std::chrono::nanoseconds late; // how long after `due` the tick ran
    std::chrono::nanoseconds next; // the next tick, after `due`
};

} // namespace

// After a tick that ran late, the next one is on the grid, ahead, and never less than half a
// period away, so that two ticks never come almost together; on time, it is one period on.
TEST(TimerSchedule, theTickAfterALateOneKeepsHalfAPeriodAway)
{
    const auto period = TimerSchedule::Period(1);
    const Clock::time_point due {};
    const LateTick cases[] = {
        {0ns, period}, {1ms, period}, {period / 2 - 1ns, period}, // still half a period ahead
        {period / 2, period}, // exactly half a period ahead: still taken
        {period / 2 + 1ns, 2 * period}, // the step only moments away is skipped
        {period - 1ns, 2 * period},
        {period + 100ms, period * 8}, // step 8 is 9.4 ms ahead, more than half a period
        {period * 8 - 3ms, period * 9}, // step 8 is 3 ms ahead: too close
    };
    for (const LateTick& c : cases) {
        const auto next = TimerSchedule::AfterTick(due, period, due + c.late);
        EXPECT_EQ(next - due, c.next) << "late by " << c.late.count() << " ns";
        EXPECT_GE(next - (due + c.late), period / 2) << "late by " << c.late.count() << " ns";
        EXPECT_EQ((next - due) % period, 0ns) << "stays on the grid";
    }
}

// A timer that follows the clock makes up the steps a late tick missed, one tick each, due at
// once, until it has fallen CatchUpLimit behind: from there on it drops them as AfterTick does.
TEST(TimerSchedule, aTimerThatCatchesUpTakesEveryStepUntilItFallsTooFarBehind)
{
    const auto period = TimerSchedule::Period(1);
    const Clock::time_point due {};
    const LateTick cases[] = {
        {0ns, period}, // on time: one period on, as ever
        {period / 2 + 1ns, period}, // the step only moments away is kept
        {period + 1ms, period}, // the step already past is due at once
        {period * 5, period},
        {period + TimerSchedule::CatchUpLimit - 1ns, period}, // the last step still made up
        // Too far behind: back on the grid ahead.
        {period + TimerSchedule::CatchUpLimit, period * 18},
        {10s, 10s + period},
    };
    for (const LateTick& c : cases) {
        const auto next = TimerSchedule::CatchingUp(due, period, due + c.late);
        EXPECT_EQ(next - due, c.next) << "late by " << c.late.count() << " ns";
        EXPECT_EQ((next - due) % period, 0ns) << "stays on the grid";
    }
}

// Ticking at every step made up, however late each came, a timer that catches up has ticked as
// many times in a second as the second has steps, where one that drops them falls behind.
TEST(TimerSchedule, ticksThatCatchUpKeepTheClocksPace)
{
    const auto period = TimerSchedule::Period(1);
    const Clock::time_point start {};
    // Every fourth tick runs 30 ms after it was due (the page was being drawn), the others 1 ms
    // after, or at once when that moment has passed.
    const auto run = [&](auto schedule) {
        int ticks = 0;
        Clock::time_point now = start;
        for (auto due = start + period; due <= start + 1s; due = schedule(due, period, now))
            now = std::max(now, due + (++ticks % 4 == 0 ? 30ms : 1ms));
        return ticks;
    };
    EXPECT_EQ(run(TimerSchedule::CatchingUp), 64);
    EXPECT_LT(run(TimerSchedule::AfterTick), 50) << "the steps dropped";
}
