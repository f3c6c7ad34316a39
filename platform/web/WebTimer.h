// SPDX-License-Identifier: GPL-3.0-or-later
// A timer's ticks on the 1/64 s grid: one timeout aimed at each step, set again after each tick
// for the next step still ahead, so a tick the page was late for (a hidden tab) is dropped rather
// than followed by a burst.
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
    TimerGrid grid_;
};

} // namespace web
