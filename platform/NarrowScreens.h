// SPDX-License-Identifier: GPL-3.0-or-later
// Screens narrower than the game's windows are laid out for: a tablet held upright, a small
// laptop. The game is laid out for a screen of this width, as high as the real one is in
// proportion, and drawn scaled down to fit, so that a word is judged by the basket the player sees
// it fall into; on every screen this wide and wider the design's layout is left untouched.
#pragma once

// Five baskets of the widest picture (200 pixels) with the gaps that a screen of 1,024 pixels,
// the narrowest of desktops, leaves between them.
constexpr int NarrowestScreenWidth = 1024;
