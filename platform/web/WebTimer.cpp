// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebTimer.h"

#include "WebBackend.h"

extern "C" {
void web_timer_arm(int id, int arming, int delay);
void web_timer_stop(int id);
}

namespace web
{

WebTimerPeer::WebTimerPeer(TTimer& timer, WebBackend& backend)
    : timer_(timer)
    , backend_(backend)
    , id_(backend.Register(*this))
{
}

WebTimerPeer::~WebTimerPeer()
{
    web_timer_stop(id_);
    backend_.Unregister(id_);
}

void WebTimerPeer::Update(Change)
{
    if (grid_.Restart(timer_))
        Arm();
    else
        web_timer_stop(id_);
}

void WebTimerPeer::Arm()
{
    web_timer_arm(id_, static_cast<int>(grid_.Arming()), static_cast<int>(grid_.Wait().count()));
}

void WebTimerPeer::Handle(const WebEvent& event)
{
    // A tick of an arming the timer has left since (stopped, or set again) is stale.
    if (event.kind != WebTick || event.a != static_cast<int>(grid_.Arming()) || !timer_.Enabled())
        return;
    if (grid_.Tick(timer_))
        Arm();
}

} // namespace web
