// SPDX-License-Identifier: GPL-3.0-or-later
// The timer peer: when its Qt timer fires, the control ticks, and the next tick is armed on the
// grid, unless the tick's handler has stopped or restarted the timer.
#include "QtTimer.h"

#include "platform/Controls.h"

namespace qt
{

TimerPeer::TimerPeer(TTimer& timer)
    : timer_(timer)
{
    qtimer_.setSingleShot(true);
    qtimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&qtimer_, &QTimer::timeout, &qtimer_, [this] { Fire(); });
}

void TimerPeer::Update(Change)
{
    if (grid_.Restart(timer_))
        Arm();
    else
        qtimer_.stop();
}

void TimerPeer::Arm()
{
    qtimer_.start(grid_.Wait());
}

void TimerPeer::Fire()
{
    if (grid_.Tick(timer_))
        Arm();
}

} // namespace qt
