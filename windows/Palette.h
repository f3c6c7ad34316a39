// SPDX-License-Identifier: GPL-3.0-or-later
// The game's golden yellow: red 239, green 209, blue 87. The start window, the game window and
// the rules text are painted with it, and the basket pictures are drawn on it.
#pragma once

#include "platform/Graphics.h"

constexpr TColor BackgroundColour = 0x0057D1EF;
