// SPDX-License-Identifier: GPL-3.0-or-later
// Timers on the 1/64 s grid. Windows rounds a SetTimer interval up to 10 ms and delivers
// WM_TIMER on its clock's ticks, 64 a second; the grid is kept here on purpose rather than left
// to either: each timer is a waitable timer, armed for the next step of its grid that is still
// ahead, which the program's event loops wait on beside the messages.
#pragma once

#include "Win32Headers.h"
#include "platform/TimerGrid.h"

#include <vector>

namespace win32
{

class TimerPeer final : public Peer
{
public:
    explicit TimerPeer(TTimer& timer);
    ~TimerPeer() override;
    TimerPeer(const TimerPeer&) = delete;
    TimerPeer& operator=(const TimerPeer&) = delete;

    void Update(Change what) override;

    // The handles of the timers that are armed, for the event loops to wait on.
    static std::vector<HANDLE> Armed();
    // The timer of that handle is due: it ticks, and is armed again.
    static void Fire(HANDLE handle);

private:
    void Arm();
    void Disarm();
    void Tick();

    TTimer& timer_;
    HANDLE handle_;
    bool armed_ = false;
    TimerGrid grid_;
};

} // namespace win32
