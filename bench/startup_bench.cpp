// SPDX-License-Identifier: GPL-3.0-or-later
// How long the program takes to show its start window, and how much memory it takes at most,
// against the smallest Qt Widgets program showing a window of the same size, built with the same
// flags: each is started RUNS times, in turn, and timed from just before its fork to its window's
// first paint on the display; its peak resident memory comes from wait4. Prints one line: the
// medians of both and their ratios, with the goals (at most 1.2x the time and 1.2x the memory).
//
//   startup_bench GAME BARE [RUNS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr double TimeGoal = 1.2;
constexpr double MemoryGoal = 1.2;

struct Sample {
    double milliseconds = 0;
    double maxRssMiB = 0;
};

long long Now()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `program`, reads the moment it says its window was shown, and waits for it to end.
bool Measure(const char* program, Sample& sample)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    const long long started = Now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0
        || output.empty())
        return false;
    sample.milliseconds = static_cast<double>(std::atoll(output.c_str()) - started) / 1e6;
    sample.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME BARE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 10;
    std::vector<double> gameTimes, bareTimes, gameMemory, bareMemory;
    // One run of each first, unmeasured, so that both find the libraries in the page cache.
    for (int i = -1; i < runs; ++i) {
        Sample game, bare;
        // Alternate which goes first, so that neither always follows the other.
        const bool gameFirst = i % 2 == 0;
        bool ok = gameFirst ? Measure(argv[1], game) && Measure(argv[2], bare)
                            : Measure(argv[2], bare) && Measure(argv[1], game);
        if (!ok) {
            std::printf("startup_bench: a run failed\n");
            return 1;
        }
        if (i < 0)
            continue;
        gameTimes.push_back(game.milliseconds);
        bareTimes.push_back(bare.milliseconds);
        gameMemory.push_back(game.maxRssMiB);
        bareMemory.push_back(bare.maxRssMiB);
    }
    const double gameTime = Median(gameTimes), bareTime = Median(bareTimes);
    const double gameRss = Median(gameMemory), bareRss = Median(bareMemory);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf(
        "startup_bench (%s, median of %d): start window shown in %.1f ms vs %.1f ms for a "
        "bare Qt window, %.2fx (goal at most %.1fx: %s); max RSS %.1f MiB vs %.1f MiB, %.2fx "
        "(goal at most %.1fx: %s)\n",
        platform ? platform : "default", runs, gameTime, bareTime, gameTime / bareTime, TimeGoal,
        gameTime / bareTime <= TimeGoal ? "met" : "missed", gameRss, bareRss, gameRss / bareRss,
        MemoryGoal, gameRss / bareRss <= MemoryGoal ? "met" : "missed");
    return 0;
}
