// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the controls' values (Windows-1252 text, $00BBGGRR colours, fonts' heights,
// virtual-key codes) and the page's (UTF-8 for its strings, CSS colours, KeyboardEvent names).
#pragma once

#include "platform/Graphics.h"
#include "platform/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace web
{

// A CSS colour; the desktop's own colours as a classic Windows desktop has them.
std::string CssColour(TColor color);
// The CSS pixel size of a font: its character height, at least 1.
int FontSize(const TFont& font);

// The Windows virtual-key code of a key as KeyboardEvent names it (`key`, then `code` for the
// keys whose meaning follows their place), or 0 for a key that has none.
Word VirtualKey(std::string_view key, std::string_view code);

// Lines as the page shows them, UTF-8 joined by line feeds; and back.
std::string JoinLines(const std::vector<std::string>& lines);
std::vector<std::string> SplitLines(std::string_view utf8);
// A message's text with its line breaks (CR LF, CR or LF) as line feeds, in UTF-8.
std::string MessageText(std::string_view text);

} // namespace web
