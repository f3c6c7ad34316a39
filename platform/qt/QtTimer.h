// SPDX-License-Identifier: GPL-3.0-or-later
// The timer behind a TTimer: Qt's timer, ticking on the steps that TimerSchedule sets, so that the
// falling word moves at the same pace on every desktop.
#pragma once

#include "platform/Backend.h"
#include "platform/TimerGrid.h"

#include <QTimer>

class TTimer;

namespace qt
{

// Ticks on the 1/64 s grid: a single-shot timer re-armed after each tick to the next step that
// is still ahead, so a late tick is dropped rather than followed by a burst.
class TimerPeer : public Peer
{
public:
    explicit TimerPeer(TTimer& timer);
    void Update(Change what) override;

private:
    void Fire();
    void Arm();

    TTimer& timer_;
    QTimer qtimer_;
    TimerGrid grid_;
};

} // namespace qt
