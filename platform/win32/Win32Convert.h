// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the controls' values and Windows': Windows-1252 text and the UTF-16 of the
// W functions, $00BBGGRR colours and COLORREFs, the modifier keys held.
#pragma once

#include "Win32Headers.h"

#include <string>
#include <string_view>
#include <vector>

namespace win32
{

std::wstring ToWide(std::string_view windows1252);
std::string FromWide(std::wstring_view text);

// Desktop colours (clBtnFace, clWindow...) are the system's, by their index in the low byte.
COLORREF ToColorRef(TColor color);

// ssShift, ssAlt, ssCtrl as held now.
unsigned ShiftState();

// Lines as a multi-line edit control holds them, CR LF between them; and back.
std::wstring JoinLines(const std::vector<std::string>& lines);
std::vector<std::string> SplitLines(std::wstring_view text);

} // namespace win32
