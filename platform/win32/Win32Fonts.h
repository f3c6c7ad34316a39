// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the designs name, as GDI fonts: the face by its name, which Windows maps as it does
// for any program ("MS Sans Serif", "Comic Sans MS"), the character height as a negative height,
// scaled to the monitor's resolution. Each font is made once and kept.
#pragma once

#include "Win32Headers.h"

#include <string_view>

namespace win32
{

namespace Win32Fonts
{

HFONT Handle(const TFont& font, UINT dpi);
// The font of message boxes, as the system has it at that resolution.
HFONT MessageFont(UINT dpi);

// In device pixels: a line's width, and the height of a line (without the external leading, as
// labels draw their lines).
int TextWidth(HFONT font, std::wstring_view text);
int LineHeight(HFONT font);

} // namespace Win32Fonts

} // namespace win32
