// SPDX-License-Identifier: GPL-3.0-or-later
// The real game window for the benchmarks that watch it: the program as main.cpp runs it, with the
// embedded content, and the game window opened by a click on the start window's button with the
// first drill chosen. A benchmark drives the window from Qt timers of its own, outside the game,
// and closes it when done; the program ends then.
#pragma once

#include "content/EmbeddedResources.h"
#include "platform/qt/QtBackend.h"
#include "windows/Program.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <QTimer>
#include <functional>

// Runs `whileShown` once the game window is up and its first word is falling, inside the
// window's modal loop; returns when the window is closed.
inline void RunGameWindow(int& argc, char** argv, std::function<void()> whileShown)
{
    qt::QtBackend backend(argc > 0 ? argv[0] : "brozets", nullptr);
    InstallResources(EmbeddedResources());
    QTimer::singleShot(0, [&whileShown] {
        QTimer::singleShot(0, std::move(whileShown));
        Form2->RadioGroup1->SetItemIndex(0);
        Form2->Button1->Click();
        Application.Terminate();
    });
    RunProgram();
}

// Counts the game timer's ticks, handing each on to the game's own handler.
inline void CountTicks(long& ticks)
{
    auto handler = Form1->Timer1->OnTimer;
    Form1->Timer1->OnTimer = [&ticks, handler](TObject* sender) {
        ++ticks;
        handler(sender);
    };
}
