// SPDX-License-Identifier: GPL-3.0-or-later
// The timer peer: when its Qt timer fires, the control ticks, and the next tick is armed on the
// grid, unless the tick's handler has stopped or restarted the timer.
#include "QtTimer.h"

#include "platform/Controls.h"

#include <algorithm>

TimerPeer::TimerPeer(TTimer& timer)
    : timer_(timer)
{
    qtimer_.setSingleShot(true);
    qtimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&qtimer_, &QTimer::timeout, &qtimer_, [this] { Fire(); });
    Update(Change::Timer);
}

void TimerPeer::Update(Change)
{
    ++arms_;
    if (!timer_.Enabled()) {
        qtimer_.stop();
        return;
    }
    period_ = TimerSchedule::Period(timer_.Interval());
    due_ = TimerSchedule::Clock::now() + period_;
    Arm();
}

void TimerPeer::Arm()
{
    using namespace std::chrono;
    const auto wait = ceil<milliseconds>(due_ - TimerSchedule::Clock::now());
    qtimer_.start(std::max(wait, milliseconds(0)));
}

void TimerPeer::Fire()
{
    const unsigned armed = arms_;
    timer_.Tick();
    // A handler that stopped or restarted the timer has set its own schedule.
    if (arms_ != armed || !timer_.Enabled())
        return;
    due_ = TimerSchedule::AfterTick(due_, period_, TimerSchedule::Clock::now());
    Arm();
}
