// SPDX-License-Identifier: GPL-3.0-or-later
// Text helpers for the program's strings: every string is a run of Windows-1252 bytes, one byte
// per character, exactly as the game stores and shows it. Conversion to Unicode happens only
// where text meets the desktop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using Word = std::uint16_t;

std::string IntToStr(int value);

// Lower-cases the Windows-1252 capitals: A-Z, À-Þ except the multiplication sign, Š Œ Ž Ÿ.
std::string AnsiLowerCase(std::string_view text);

// Equal but for case, as AnsiLowerCase has it; what names of controls and resources are compared
// by.
bool SameText(std::string_view a, std::string_view b);

// The Unicode code point of a Windows-1252 byte. The five bytes that code page leaves undefined
// map to the C1 control of the same value, as Windows itself does.
char32_t Windows1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when the code page has none for it.
char UnicodeToWindows1252(char32_t cp);

// UTF-8 for the desktop; and back, with '?' for what Windows-1252 cannot hold.
std::string Windows1252ToUtf8(std::string_view text);
std::string Utf8ToWindows1252(std::string_view text);

// UTF-16 for the desktops that take it (Windows' W functions); and back, with '?' for what
// Windows-1252 cannot hold, a surrogate pair being one character.
std::u16string Windows1252ToUtf16(std::string_view text);
std::string Utf16ToWindows1252(std::u16string_view text);
