// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's steps cost on the headless backend with the real content, drill by drill: one
// question (NextQuestion, its word-list load included) and one basket layout (PlaceBaskets, its
// picture loads included), plus the decoding of a basket picture that a desktop does when it
// first draws it. Prints one line per benchmark: the time per call and the goal it is held to.
#include "content/EmbeddedResources.h"
#include "content/Modes.h"
#include "game/Baskets.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

using headless::HeadlessBackend;

namespace
{

constexpr double NextQuestionGoal = 1000; // microseconds
constexpr double PlaceBasketsGoal = 5000;

const char* DrillName(int mode)
{
    return mode == WordTypes ? "WordTypes" : mode == NounGender ? "NounGender" : "VerbGroups";
}

// Sets the game window up for a drill as showing it does, with a fixed seed.
void SetUpDrill(int mode)
{
    RandSeed = 1234;
    SetUpMode(Game, mode);
    PlaceBaskets(Game, *Form1);
    ResetCounters(Game);
}

void NextQuestionOfDrill(benchmark::State& state, int mode)
{
    SetUpDrill(mode);
    for (auto _ : state) {
        if (Game.QuestionNumber == QuestionsPerGame)
            ResetCounters(Game); // the 21st call would end the game instead of asking
        NextQuestion(Game, *Form1);
        benchmark::DoNotOptimize(Game.CurrentWord.data());
    }
}

void PlaceBasketsOfDrill(benchmark::State& state, int mode)
{
    SetUpDrill(mode);
    for (auto _ : state) {
        PlaceBaskets(Game, *Form1);
        benchmark::DoNotOptimize(Form1->Image1->Left());
    }
}

void DecodeBasketPicture(benchmark::State& state)
{
    TJPEGImage picture;
    picture.LoadFromStream(TResourceStream("BROZET0", RT_RCDATA));
    for (auto _ : state) {
        TJPEGImage copy = picture; // shares the bytes, not the decoded pixels
        benchmark::DoNotOptimize(copy.Pixels().data());
    }
}

// One line per benchmark, instead of the library's table.
class OneLineReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::printf("game_bench %s: failed: %s\n", run.benchmark_name().c_str(),
                    run.error_message.c_str());
                continue;
            }
            const double micros = run.GetAdjustedRealTime();
            const std::string name = run.benchmark_name();
            const double goal = name.starts_with("NextQuestion") ? NextQuestionGoal
                : name.starts_with("PlaceBaskets")               ? PlaceBasketsGoal
                                                                 : 0;
            std::printf("game_bench %-24s %9.2f us per call over %lld calls", name.c_str(), micros,
                static_cast<long long>(run.iterations));
            if (goal > 0)
                std::printf(" (goal under %.0f us: %s)", goal, micros < goal ? "met" : "NOT met");
            std::printf("\n");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    HeadlessBackend backend;
    InstallResources(EmbeddedResources());
    Application.CreateForm(Form2);
    Application.CreateForm(Form1);
    Application.CreateForm(Form3);

    for (int mode : {WordTypes, NounGender, VerbGroups}) {
        benchmark::RegisterBenchmark(
            (std::string("NextQuestion/") + DrillName(mode)).c_str(), NextQuestionOfDrill, mode)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            (std::string("PlaceBaskets/") + DrillName(mode)).c_str(), PlaceBasketsOfDrill, mode)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("DecodeBasketPicture", DecodeBasketPicture)
        ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    OneLineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Application.DestroyForms();
    return 0;
}
