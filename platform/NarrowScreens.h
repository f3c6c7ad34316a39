// SPDX-License-Identifier: GPL-3.0-or-later
// Screens narrower than the game's windows are laid out for: a tablet held upright, a small
// laptop. The game is laid out for a screen of this width, as high as the real one is in
// proportion, and drawn scaled down to fit, so that a word is judged by the basket the player sees
// it fall into; on every screen this wide and wider the design's layout is left untouched.
#pragma once

#include "Backend.h"

// Five baskets of the widest picture (200 pixels) with the gaps that a screen of 1,024 pixels,
// the narrowest of desktops, leaves between them.
constexpr int NarrowestScreenWidth = 1024;

class TForm;

// How a window that fills the screen is laid out and drawn on a desktop (the browser's page
// scales all of its screen instead): the client size its controls are placed in, and the
// pixels of the screen drawn for each of those.
struct ScreenFit {
    TSize Client;
    double Scale = 1;
    bool operator==(const ScreenFit&) const = default;
};

// For a client area of `drawn` pixels on a screen `screenWidth` wide (the same pixels): on a
// screen narrower than NarrowestScreenWidth, the client is laid out as that wide, as high as it
// is in proportion (rounded down, so that nothing laid out inside falls off its bottom), and
// drawn scaled down to `drawn`'s width; on any other, as it is, at a scale of 1.
ScreenFit FitToScreen(int screenWidth, TSize drawn);

// The windows laid out for the whole screen, drawn scaled on a narrow one: the maximized ones.
// The others are laid out for a size of their own, which they keep.
bool FillsScreen(const TForm& form);

// A position or an edge laid out at `laidOut`, on the screen (rounded to the nearest pixel), and
// back: the laid-out pixel that a point of the screen lies in.
int ToScreen(int laidOut, double scale);
int FromScreen(int onScreen, double scale);
