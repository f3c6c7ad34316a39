// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TimerGrid.h"

#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <thread>

using headless::HeadlessBackend;

namespace
{

using namespace std::chrono_literals;
using TimerSchedule::Clock;

class TimerGridTest : public ::testing::Test
{
protected:
    TimerGridTest()
    {
        timer.SetInterval(1);
        timer.SetEnabled(true);
    }

    HeadlessBackend backend;
    TTimer timer {nullptr};
    TimerGrid grid;
};

TEST_F(TimerGridTest, aStartedTimerIsFirstDueOnePeriodOn)
{
    const auto before = Clock::now();
    ASSERT_TRUE(grid.Restart(timer));
    const auto after = Clock::now();
    EXPECT_GE(grid.Due() - before, TimerSchedule::Period(1));
    EXPECT_LE(grid.Due() - after, TimerSchedule::Period(1));
    EXPECT_LE(grid.Wait(), 16ms);

    timer.SetEnabled(false);
    EXPECT_FALSE(grid.Restart(timer)) << "a stopped timer is not armed";
}

// The peer arms its desktop's timer again only when the tick's handler left the schedule alone;
// one that stopped or restarted the timer has already told the peer, which armed it anew.
TEST_F(TimerGridTest, aTickIsFollowedByTheNextStepUnlessItsHandlerChangedTheTimer)
{
    struct Case {
        const char* what;
        std::function<void()> handler;
        bool armedAgain;
    };
    const Case cases[] = {
        {"a tick that changes nothing", [] {}, true},
        {"a handler that stops the timer", [&] { timer.SetEnabled(false); }, false},
        {"a handler that restarts the timer",
            [&] {
                timer.SetInterval(1000);
                grid.Restart(timer);
            },
            false},
    };
    for (const Case& c : cases) {
        timer.SetInterval(1);
        timer.SetEnabled(true);
        ASSERT_TRUE(grid.Restart(timer));
        const auto first = grid.Due();
        const unsigned arming = grid.Arming();
        int ticks = 0;
        timer.OnTimer = [&](TObject*) {
            ++ticks;
            c.handler();
        };
        EXPECT_EQ(grid.Tick(timer), c.armedAgain) << c.what;
        EXPECT_EQ(ticks, 1) << c.what;
        if (c.armedAgain) {
            EXPECT_GT(grid.Due(), first) << c.what;
            EXPECT_EQ((grid.Due() - first) % TimerSchedule::Period(1), 0ns) << c.what;
            EXPECT_EQ(grid.Arming(), arming) << c.what;
        }
    }
}

TEST_F(TimerGridTest, everyRestartIsCounted)
{
    const unsigned arming = grid.Arming();
    grid.Restart(timer);
    timer.SetEnabled(false);
    grid.Restart(timer);
    EXPECT_EQ(grid.Arming(), arming + 2) << "a tick armed before either is stale";
}

// A tick that came two steps late: the grid that catches up is due at the step it missed, at
// once; the one that drops it, at a step still ahead.
TEST_F(TimerGridTest, aLateTickIsMadeUpOnlyByTheGridThatCatchesUp)
{
    struct Case {
        TimerGrid::Missed missed;
        bool madeUp;
    };
    for (const Case c :
        {Case {TimerGrid::Missed::Dropped, false}, Case {TimerGrid::Missed::CaughtUp, true}}) {
        TimerGrid late(c.missed);
        ASSERT_TRUE(late.Restart(timer));
        const auto first = late.Due();
        std::this_thread::sleep_until(first + 2 * TimerSchedule::Period(1));
        ASSERT_TRUE(late.Tick(timer));
        if (c.madeUp) {
            EXPECT_EQ(late.Due(), first + TimerSchedule::Period(1));
            EXPECT_EQ(late.Wait(), 0ms);
        } else {
            EXPECT_GT(late.Due(), Clock::now());
        }
    }
}

} // namespace
