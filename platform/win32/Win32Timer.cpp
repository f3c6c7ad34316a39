// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Timer.h"

#include <algorithm>
#include <utility>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace win32
{

namespace
{

std::vector<TimerPeer*>& ArmedPeers()
{
    static std::vector<TimerPeer*> peers;
    return peers;
}

// A high-resolution waitable timer fires at its due time (Windows 10 1803 and later); an
// ordinary one only at the system clock's next tick after it, which could skip a step of the grid.
HANDLE MakeWaitableTimer()
{
    HANDLE handle = CreateWaitableTimerExW(
        nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (!handle)
        handle = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    return handle;
}

} // namespace

TimerPeer::TimerPeer(TTimer& timer)
    : timer_(timer)
    , handle_(MakeWaitableTimer())
{
}

TimerPeer::~TimerPeer()
{
    Disarm();
    if (handle_)
        CloseHandle(handle_);
}

void TimerPeer::Update(Change)
{
    if (grid_.Restart(timer_))
        Arm();
    else
        Disarm();
}

void TimerPeer::Arm()
{
    if (!handle_)
        return;
    using namespace std::chrono;
    // Relative due times, in 100 ns units, follow the system's interrupt time, which no change of
    // the clock moves.
    const auto wait = duration_cast<nanoseconds>(grid_.Due() - TimerSchedule::Clock::now());
    LARGE_INTEGER due;
    due.QuadPart = -std::max<long long>(1, wait.count() / 100);
    SetWaitableTimer(handle_, &due, 0, nullptr, nullptr, FALSE);
    if (!std::exchange(armed_, true))
        ArmedPeers().push_back(this);
}

void TimerPeer::Disarm()
{
    if (handle_)
        CancelWaitableTimer(handle_);
    if (std::exchange(armed_, false))
        std::erase(ArmedPeers(), this);
}

void TimerPeer::Tick()
{
    if (grid_.Tick(timer_))
        Arm();
}

std::vector<HANDLE> TimerPeer::Armed()
{
    std::vector<HANDLE> handles;
    for (const TimerPeer* peer : ArmedPeers())
        handles.push_back(peer->handle_);
    return handles;
}

void TimerPeer::Fire(HANDLE handle)
{
    const auto& peers = ArmedPeers();
    const auto found = std::find_if(
        peers.begin(), peers.end(), [handle](const TimerPeer* p) { return p->handle_ == handle; });
    if (found == peers.end())
        return;
    TimerPeer* peer = *found;
    // Signalled once; the next step arms it again.
    std::erase(ArmedPeers(), peer);
    peer->armed_ = false;
    peer->Tick();
}

} // namespace win32
