// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimerGrid.h"

#include <algorithm>

bool TimerGrid::Restart(const TTimer& timer)
{
    // Counted before the check, so that stopping the timer also makes ticks armed earlier out of
    // date.
    ++arms_;
    if (!timer.Enabled())
        return false;
    period_ = TimerSchedule::Period(timer.Interval());
    due_ = TimerSchedule::Clock::now() + period_;
    return true;
}

bool TimerGrid::Tick(TTimer& timer)
{
    // The handler may call Restart through the timer; due_ then belongs to the new schedule and
    // must not be overwritten below.
    const unsigned armed = arms_;
    timer.Tick();
    if (arms_ != armed || !timer.Enabled())
        return false;
    // Read after the handler, so the time it took counts as lateness.
    const auto now = TimerSchedule::Clock::now();
    due_ = missed_ == Missed::CaughtUp ? TimerSchedule::CatchingUp(due_, period_, now)
                                       : TimerSchedule::AfterTick(due_, period_, now);
    return true;
}

std::chrono::milliseconds TimerGrid::Wait() const
{
    using namespace std::chrono;
    return std::max(ceil<milliseconds>(due_ - TimerSchedule::Clock::now()), milliseconds(0));
}
