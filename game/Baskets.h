// SPDX-License-Identifier: GPL-3.0-or-later
// The baskets along the bottom of the game window: one per category, each a randomly drawn
// basket picture with the category's label on it, spread with equal gaps.
#pragma once

#include "GameState.h"

constexpr int BasketPictureCount = 21;
// How far above the bottom edge the captions stand.
constexpr int CaptionRise = 50;

inline int CaptionLine(int clientHeight)
{
    return clientHeight - CaptionRise;
}

// Lays the current drill's baskets out in the window's client area as it is now and hides the
// others. A picture that cannot be loaded is reported and the basket keeps the one it had.
void PlaceBaskets(GameState& game, TForm& window);
