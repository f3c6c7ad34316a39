// What the game costs the processor while a word falls, per second of play: the real game window
// with the real content, the word left to fall without steering, against the same window with its
// timer stopped. The phases alternate so that both see the same machine; at the start of each
// falling phase the word is put back at the top, so that it never reaches a basket. Prints one
// line: the share of one core used while falling and while stopped, their ratio, and the goal
// (under 2% of one core while falling).
#include "GameWindowRun.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>

namespace
{

constexpr double GoalPercent = 2.0;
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

double WallSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Totals {
    double cpu = 0;
    double system = 0;
    double wall = 0;
    long ticks = 0;
    double Percent() const { return wall > 0 ? 100.0 * cpu / wall : 0; }
    double SystemPercent() const { return wall > 0 ? 100.0 * system / wall : 0; }
};

struct Run {
    std::chrono::milliseconds phase {};
    long ticks = 0;
    Totals falling;
    Totals stopped;
    int done = 0;
    double cpuAtStart = 0;
    double systemAtStart = 0;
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
        wallAtStart = WallSeconds();
        ticksAtStart = ticks;
        QTimer::singleShot(phase, [this] { EndPhase(); });
    }

    void EndPhase()
    {
        Totals& totals = done % 2 == 0 ? falling : stopped;
        totals.cpu += CpuSeconds() - cpuAtStart;
        totals.system += SystemSeconds() - systemAtStart;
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
    std::printf("fall_cpu_bench (%s): word falling %.2f%% of a core (%.2f%% in the kernel; %.1f "
                "ticks/s over %.1f s), "
                "timer stopped %.2f%%: %.1fx the stopped window; goal under %.0f%%: %s\n",
        platform.c_str(), falling, run.falling.SystemPercent(),
        static_cast<double>(run.falling.ticks) / run.falling.wall, run.falling.wall, stopped,
        stopped > 0 ? falling / stopped : 0.0, GoalPercent,
        falling < GoalPercent ? "met" : "missed");
    return 0;
}
