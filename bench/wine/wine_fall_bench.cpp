// SPDX-License-Identifier: GPL-3.0-or-later
// What a falling word costs on the Windows backend: the real game window with the real content
// (the program's own resources), the word left to fall, against the same window with its timer
// stopped, in alternating phases that each put the word back at the top. Prints one line: the
// game timer's ticks a second while falling (the goal is 64 +- 1) and the share of one core used
// by the program falling and stopped. compare.sh runs it under Wine beside the Linux build's
// fall_cpu_bench.
#include "content/EmbeddedResources.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Headers.h"
#include "windows/Program.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace win32;

namespace
{

constexpr int Phases = 4; // falling, stopped, falling, stopped

double ProcessorSeconds()
{
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto seconds = [](const FILETIME& t) {
        return static_cast<double>(
                   (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime)
            * 1e-7;
    };
    return seconds(kernel) + seconds(user);
}

double WallSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct Totals {
    double cpu = 0;
    double wall = 0;
    long ticks = 0;
    double Percent() const { return wall > 0 ? 100.0 * cpu / wall : 0; }
};

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0; // of falling, as much stopped
    Win32Backend backend;
    InstallResources(EmbeddedResources());

    long ticks = 0;
    int outcomes = 0;
    int done = 0;
    Totals falling;
    Totals stopped;
    double cpuAtStart = 0;
    double wallAtStart = 0;
    long ticksAtStart = 0;

    TTimer phase(nullptr);
    phase.SetEnabled(false);
    phase.SetInterval(static_cast<int>(seconds * 1000 * 2 / Phases));
    const auto startPhase = [&] {
        const bool fall = done % 2 == 0;
        if (fall)
            Form1->Label6->SetTop(0);
        Form1->Timer1->SetEnabled(fall);
        cpuAtStart = ProcessorSeconds();
        wallAtStart = WallSeconds();
        ticksAtStart = ticks;
        phase.SetEnabled(false);
        phase.SetEnabled(true);
    };
    phase.OnTimer = [&](TObject*) {
        Totals& totals = done % 2 == 0 ? falling : stopped;
        totals.cpu += ProcessorSeconds() - cpuAtStart;
        totals.wall += WallSeconds() - wallAtStart;
        totals.ticks += ticks - ticksAtStart;
        if (++done < Phases) {
            startPhase();
        } else {
            phase.SetEnabled(false);
            Form1->Close();
        }
    };

    // Once the program runs: the game window opened from the start window, a second to settle,
    // then the phases; the program ends when the window closes.
    TTimer start(nullptr);
    start.SetInterval(1000);
    start.OnTimer = [&](TObject*) {
        start.SetEnabled(false);
        auto handler = Form1->Timer1->OnTimer;
        Form1->Timer1->OnTimer = [&, handler](TObject* sender) {
            ++ticks;
            handler(sender);
            // A word judged or missed would end the question: the run would be of another word.
            if (!Form1->Timer1->Enabled())
                ++outcomes;
        };
        TTimer settle(nullptr);
        settle.SetInterval(1000);
        settle.OnTimer = [&](TObject*) {
            settle.SetEnabled(false);
            startPhase();
        };
        Form2->RadioGroup1->SetItemIndex(0);
        Form2->Button1->Click();
        Application.Terminate();
    };
    RunProgram();

    if (outcomes > 0 || falling.ticks == 0 || stopped.ticks != 0) {
        std::printf("wine_fall_bench: the run went wrong (%d outcomes, %ld ticks falling, %ld "
                    "stopped)\n",
            outcomes, falling.ticks, stopped.ticks);
        return 1;
    }
    const double rate = static_cast<double>(falling.ticks) / falling.wall;
    std::printf("wine_fall_bench: %.1f ticks/s over %.1f s (goal 64 +- 1: %s); word falling "
                "%.2f%% of a core, timer stopped %.2f%%\n",
        rate, falling.wall, rate >= 63 && rate <= 65 ? "met" : "missed", falling.Percent(),
        stopped.Percent());
    std::fflush(stdout);
    return 0;
}
