// SPDX-License-Identifier: GPL-3.0-or-later
// The designs' fonts in the page: their stand-ins loaded as web fonts, and text measured in them.
#pragma once

#include "platform/Graphics.h"

#include <string_view>

namespace web
{

class WebBackend;

// Waits until the page's fonts are loaded (or have failed to), before any text is measured.
void LoadFonts(WebBackend& backend);
// Widths and heights in CSS pixels, in the font the control draws with.
int MeasureText(const TFont& font, std::string_view line);
int FontLineHeight(const TFont& font);

} // namespace web
