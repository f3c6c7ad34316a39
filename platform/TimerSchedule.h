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

// When to tick again after a tick that was due at `due` and has just run, at `now`: the next step
// of the grid still ahead, or the one after it when that is less than half a period away, so that
// after a late tick two ticks never come almost together.
constexpr Clock::time_point AfterTick(
    Clock::time_point due, std::chrono::nanoseconds period, Clock::time_point now)
{
    auto next = Next(due, period, now);
    if (next - now < period / 2)
        next += period;
    return next;
}

} // namespace TimerSchedule
