// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebTimer.h"

#include "WebBackend.h"

#include <algorithm>

extern "C" {
void web_timer_arm(int id, int arming, int delay);
void web_timer_stop(int id);
}

WebTimerPeer::WebTimerPeer(TTimer& timer, WebBackend& backend)
    : timer_(timer)
    , backend_(backend)
    , id_(backend.Register(*this))
{
    Update(Change::Timer);
}

WebTimerPeer::~WebTimerPeer()
{
    web_timer_stop(id_);
    backend_.Unregister(id_);
}

void WebTimerPeer::Update(Change)
{
    ++arms_;
    if (!timer_.Enabled()) {
        web_timer_stop(id_);
        return;
    }
    period_ = TimerSchedule::Period(timer_.Interval());
    due_ = TimerSchedule::Clock::now() + period_;
    Arm();
}

void WebTimerPeer::Arm()
{
    using namespace std::chrono;
    const auto wait = ceil<milliseconds>(due_ - TimerSchedule::Clock::now());
    web_timer_arm(id_, arms_, static_cast<int>(std::max<milliseconds::rep>(wait.count(), 0)));
}

void WebTimerPeer::Handle(const WebEvent& event)
{
    // A tick of an arming the timer has left since (stopped, or set again) is stale.
    if (event.kind != WebTick || event.a != arms_ || !timer_.Enabled())
        return;
    const int armed = arms_;
    timer_.Tick();
    // A handler that stopped or restarted the timer has set its own schedule.
    if (arms_ != armed || !timer_.Enabled())
        return;
    due_ = TimerSchedule::AfterTick(due_, period_, TimerSchedule::Clock::now());
    Arm();
}
