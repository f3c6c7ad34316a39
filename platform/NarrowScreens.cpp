// SPDX-License-Identifier: GPL-3.0-or-later
#include "NarrowScreens.h"

#include "Forms.h"

#include <cmath>

ScreenFit FitToScreen(int screenWidth, TSize drawn)
{
    if (screenWidth >= NarrowestScreenWidth || drawn.Width <= 0
        || drawn.Width >= NarrowestScreenWidth)
        return {drawn, 1};
    const double scale = static_cast<double>(drawn.Width) / NarrowestScreenWidth;
    const int height = static_cast<int>(
        static_cast<long long>(drawn.Height) * NarrowestScreenWidth / drawn.Width);
    return {{NarrowestScreenWidth, height}, scale};
}

bool FillsScreen(const TForm& form)
{
    return form.WindowState() == TWindowState::wsMaximized;
}

int ToScreen(int laidOut, double scale)
{
    return static_cast<int>(std::lround(laidOut * scale));
}

int FromScreen(int onScreen, double scale)
{
    // The laid-out pixel drawn from ToScreen(x) up to ToScreen(x + 1): the estimate is off by one
    // where a pixel's middle falls on an edge.
    int laidOut = static_cast<int>(std::floor((onScreen + 0.5) / scale));
    if (ToScreen(laidOut, scale) > onScreen)
        --laidOut;
    else if (ToScreen(laidOut + 1, scale) <= onScreen)
        ++laidOut;
    return laidOut;
}
