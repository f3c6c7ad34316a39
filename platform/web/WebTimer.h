// SPDX-License-Identifier: GPL-3.0-or-later
// A timer's ticks on the 1/64 s grid: one timeout aimed at each step, set again after each tick
// for the next step. A browser's timeouts come late whenever it draws the page (WebKit, out of
// full screen, often by more than half a step): a step the page was late for is made up by a
// timeout of its own, due at once, so that the word keeps the clock's pace; only steps a page
// held up for long (a hidden tab) missed are dropped rather than followed by a burst.
#pragma once

#include "WebEvent.h"
#include "platform/Controls.h"
#include "platform/TimerGrid.h"

namespace web
{

class WebBackend;

class WebTimerPeer final : public Peer, public WebTarget
{
public:
    WebTimerPeer(TTimer& timer, WebBackend& backend);
    ~WebTimerPeer() override;
    void Update(Change what) override;
    void Handle(const WebEvent& event) override;

private:
    void Arm();

    TTimer& timer_;
    WebBackend& backend_;
    int id_;
    TimerGrid grid_ {TimerGrid::Missed::CaughtUp};
};

} // namespace web
