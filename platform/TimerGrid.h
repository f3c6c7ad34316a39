// SPDX-License-Identifier: GPL-3.0-or-later
// One timer's ticks on the grid that TimerSchedule sets, kept the same way for every desktop: a
// backend's timer peer only arms its desktop's own timer for the moment this gives, and calls
// Tick when that timer fires.
#pragma once

#include "Controls.h"
#include "TimerSchedule.h"

#include <chrono>

class TimerGrid
{
public:
    // What becomes of the steps a late tick missed: dropped (AfterTick), the desktops' way, or
    // made up by the ticks that follow, each due at once until the grid is met again
    // (CatchingUp), for a desktop whose timers come late whenever it draws.
    enum class Missed { Dropped, CaughtUp };

    explicit TimerGrid(Missed missed = Missed::Dropped)
        : missed_(missed)
    {
    }

    // The timer was started, stopped or given another interval. True when it runs: its first tick
    // is due one period from now.
    bool Restart(const TTimer& timer);
    // Runs one tick of the timer. True when it is to tick again, at Due(); false when it is
    // stopped, or when its handler stopped or restarted it, which set a schedule of its own.
    bool Tick(TTimer& timer);

    TimerSchedule::Clock::time_point Due() const { return due_; }
    // How long until Due() from now, rounded up to whole milliseconds, never less than none.
    std::chrono::milliseconds Wait() const;
    // Counts the restarts: a desktop's tick armed under an older count is for a schedule that has
    // been left since.
    unsigned Arming() const { return arms_; }

private:
    Missed missed_;
    std::chrono::nanoseconds period_ {};
    TimerSchedule::Clock::time_point due_ {};
    unsigned arms_ = 0;
};
