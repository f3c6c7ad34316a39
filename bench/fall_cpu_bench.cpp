// SPDX-License-Identifier: GPL-3.0-or-later
// What the game costs the processor while a word falls, per second of play: the real game window
// with the real content, the word left to fall without steering, against the same window with its
// timer stopped. The phases alternate so that both see the same machine; at the start of each
// falling phase the word is put back at the top, so that it never reaches a basket. The X server's
// processor time is weighed the same way when its process id is in BROZETS_X_SERVER_PID (on-xvfb.sh
// sets it): what the game asks of the server is the other half of a tick's cost. Prints one line:
// the share of one core used by the game while falling (and its processor time a tick) and while
// stopped, their ratio, the X server's share, and the goals (at most 0.4% of one core for the
// game, 0.25% for the server).
#include "GameWindowRun.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <sys/resource.h>

namespace
{

constexpr double GoalPercent = 0.4;
constexpr double ServerGoalPercent = 0.25;
constexpr auto WarmUp = std::chrono::seconds(1);
constexpr int Phases = 4; // falling, stopped, falling, stopped

double CpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The part of the processor time spent in the kernel on the process's behalf.
double SystemSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_stime.tv_usec) * 1e-6;
}

// The X server's processor clock, when its process is known.
std::optional<clockid_t> ServerClock()
{
    const char* pid = std::getenv("BROZETS_X_SERVER_PID");
    clockid_t clock {};
    if (!pid || !*pid || clock_getcpuclockid(static_cast<pid_t>(std::atol(pid)), &clock) != 0)
        return std::nullopt;
    return clock;
}

// The processor time of the X server's process so far, or 0 when it is not known.
double ServerSeconds()
{
    static const std::optional<clockid_t> clock = ServerClock();
    timespec t {};
    if (!clock || clock_gettime(*clock, &t) != 0)
        return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Totals {
    double cpu = 0;
    double system = 0;
    double server = 0;
    double wall = 0;
    long ticks = 0;
    double Percent() const { return wall > 0 ? 100.0 * cpu / wall : 0; }
    double SystemPercent() const { return wall > 0 ? 100.0 * system / wall : 0; }
    double ServerPercent() const { return wall > 0 ? 100.0 * server / wall : 0; }
};

struct Run {
    std::chrono::milliseconds phase {};
    long ticks = 0;
    Totals falling;
    Totals stopped;
    int done = 0;
    double cpuAtStart = 0;
    double systemAtStart = 0;
    double serverAtStart = 0;
    double wallAtStart = 0;
    long ticksAtStart = 0;

    void StartPhase()
    {
        const bool fall = done % 2 == 0;
        if (fall)
            Form1->Label6->SetTop(0);
        Form1->Timer1->SetEnabled(fall);
        cpuAtStart = CpuSeconds();
        systemAtStart = SystemSeconds();
        serverAtStart = ServerSeconds();
        wallAtStart = WallSeconds();
        ticksAtStart = ticks;
        QTimer::singleShot(phase, [this] { EndPhase(); });
    }

    void EndPhase()
    {
        Totals& totals = done % 2 == 0 ? falling : stopped;
        totals.cpu += CpuSeconds() - cpuAtStart;
        totals.system += SystemSeconds() - systemAtStart;
        totals.server += ServerSeconds() - serverAtStart;
        totals.wall += WallSeconds() - wallAtStart;
        totals.ticks += ticks - ticksAtStart;
        if (++done < Phases)
            StartPhase();
        else
            Form1->Close();
    }
};

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0; // of falling, as much stopped
    Run run;
    run.phase = std::chrono::milliseconds(static_cast<int>(seconds * 1000 * 2 / Phases));
    int outcomes = 0;
    std::string platform;
    RunGameWindow(argc, argv, [&] {
        platform = QGuiApplication::platformName().toStdString();
        CountTicks(run.ticks);
        // A word judged or missed would end the question: the run would no longer be of one word.
        Form1->Timer1->OnTimer = [&outcomes, handler = Form1->Timer1->OnTimer](TObject* s) {
            handler(s);
            if (!Form1->Timer1->Enabled())
                ++outcomes;
        };
        QTimer::singleShot(WarmUp, [&] { run.StartPhase(); });
    });

    if (outcomes > 0 || run.falling.ticks == 0 || run.stopped.ticks != 0) {
        std::printf("fall_cpu_bench: the run went wrong (%d outcomes, %ld ticks falling, %ld "
                    "stopped)\n",
            outcomes, run.falling.ticks, run.stopped.ticks);
        return 1;
    }
    const double falling = run.falling.Percent();
    const double stopped = run.stopped.Percent();
    std::printf("fall_cpu_bench (%s): word falling %.2f%% of a core (%.2f%% in the kernel; %.0f "
                "us a tick; %.1f ticks/s over %.1f s), timer stopped %.2f%%: %.1fx the stopped "
                "window; goal at most %.2f%%: %s",
        platform.c_str(), falling, run.falling.SystemPercent(),
        1e6 * run.falling.cpu / static_cast<double>(run.falling.ticks),
        static_cast<double>(run.falling.ticks) / run.falling.wall, run.falling.wall, stopped,
        stopped > 0 ? falling / stopped : 0.0, GoalPercent,
        falling <= GoalPercent ? "met" : "missed");
    if (ServerSeconds() > 0) {
        const double server = run.falling.ServerPercent();
        std::printf("; X server %.2f%% while falling, %.2f%% stopped; goal at most %.2f%%: %s",
            server, run.stopped.ServerPercent(), ServerGoalPercent,
            server <= ServerGoalPercent ? "met" : "missed");
    }
    std::printf("\n");
    return 0;
}
