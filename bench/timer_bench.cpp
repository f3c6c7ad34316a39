// SPDX-License-Identifier: GPL-3.0-or-later
// How evenly the game's timer ticks on this desktop: a shown window with a 1 ms timer whose
// handler moves a label down one pixel, as the falling word does. Prints one line: ticks per
// second (the goal is 64), the median and 99th percentile spacing of ticks, the shortest and the
// longest. A shortest spacing well under a step (15.6 ms) would mean a burst of late ticks.
#include "platform/Forms.h"
#include "platform/qt/QtBackend.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qt::QtBackend backend;
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;

    TForm* form = nullptr;
    Application.CreateForm(form);
    form->SetCaption("timer_bench");
    form->SetClientWidth(320);
    form->SetClientHeight(480);
    form->SetColor(0x0057D1EF);
    auto* word = new TLabel(form);
    word->SetFont({"MS Sans Serif", 13, fsBold});
    word->SetTransparent(true);
    word->SetCaption("a\rb\ra\rt\rt\rr\re");
    auto* timer = new TTimer(form);
    timer->SetInterval(1);

    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> ticks;
    ticks.reserve(2048);
    timer->OnTimer = [&](TObject*) {
        ticks.push_back(Clock::now());
        word->SetTop(word->Top() + 1 >= form->ClientHeight() ? 0 : word->Top() + 1);
    };
    QTimer::singleShot(std::chrono::milliseconds(static_cast<int>(seconds * 1000)),
        [] { Application.Terminate(); });
    Application.Run();

    if (ticks.size() < 3) {
        std::printf("timer_bench: only %zu ticks\n", ticks.size());
        return 1;
    }
    std::vector<double> gaps;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        gaps.push_back(std::chrono::duration<double, std::milli>(ticks[i] - ticks[i - 1]).count());
    std::sort(gaps.begin(), gaps.end());
    const auto at = [&](double q) { return gaps[static_cast<std::size_t>(q * (gaps.size() - 1))]; };
    const double span = std::chrono::duration<double>(ticks.back() - ticks.front()).count();
    std::printf("timer_bench (%s): %.2f ticks/s over %.1f s, spacing p50 %.2f ms, p99 %.2f ms, "
                "shortest %.2f ms, longest gap %.2f ms\n",
        qPrintable(QGuiApplication::platformName()), static_cast<double>(gaps.size()) / span, span,
        at(0.5), at(0.99), gaps.front(), gaps.back());
    Application.DestroyForms();
    return 0;
}
