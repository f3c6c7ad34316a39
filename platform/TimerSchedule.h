// SPDX-License-Identifier: GPL-3.0-or-later
// When a timer ticks. The desktop the game was made for delivers timer ticks on whole steps of
// its system clock, 1/64 s, whatever interval is asked for; the game's pace (one pixel a tick)
// was set by that, so our timers keep the same steps on every machine.
#pragma once

#include <chrono>

namespace TimerSchedule
{

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds Step {15'625'000};

// The interval rounded up to whole steps, and never less than one step.
constexpr std::chrono::nanoseconds Period(int milliseconds)
{
    const std::chrono::nanoseconds asked
        = std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 0);
    const auto steps = (asked.count() + Step.count() - 1) / Step.count();
    return Step * (steps > 0 ? steps : 1);
}

// The next tick after `now` on the grid last + k * period (k >= 1). Ticks already missed are
// dropped instead of being fired in a burst.
constexpr Clock::time_point Next(
    Clock::time_point last, std::chrono::nanoseconds period, Clock::time_point now)
{
    auto next = last + period;
    if (next <= now)
        next += period * ((now - next) / period + 1);
    return next;
}

// When to tick again after a tick due at `due` has run: the next step of the grid still ahead,
// and, after a tick that came very late, not the one only moments away either, so that two ticks
// never come almost together.
constexpr Clock::time_point AfterTick(
    Clock::time_point due, std::chrono::nanoseconds period, Clock::time_point now)
{
    auto next = Next(due, period, now);
    if (next - now < period / 2)
        next += period;
    return next;
}

// How far behind the grid a timer that catches up may fall before it drops the steps missed:
// a page held up for a moment (a frame drawn late) keeps its pace, a hidden one left for long
// does not come back to a burst.
constexpr std::chrono::nanoseconds CatchUpLimit = Step * 16;

// When to tick again after a tick due at `due` has run, for a timer whose ticks follow the clock:
// the very next step, even one already past, so that a tick that came late is made up by the
// next one coming early; only once that step is CatchUpLimit behind are the steps missed dropped,
// as AfterTick drops them.
constexpr Clock::time_point CatchingUp(
    Clock::time_point due, std::chrono::nanoseconds period, Clock::time_point now)
{
    const auto next = due + period;
    return now - next < CatchUpLimit ? next : AfterTick(due, period, now);
}

} // namespace TimerSchedule
