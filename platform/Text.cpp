// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text.h"

#include <algorithm>
#include <array>

namespace
{

// Code points of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

// Each length of sequence has its own lead-byte marker, and every following byte carries six bits
// under 0x80. The euro sign, 0x20AC, takes the third branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C
// give E2 82 AC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string IntToStr(int value)
{
    return std::to_string(value);
}

namespace
{

char lowerCase(char c)
{
    // A plain char may be signed, and the bytes from 0x80 up would then be negative and miss every
    // range below.
    const auto b = static_cast<unsigned char>(c);
    // Here a capital stands 0x20 below its small letter, so É (0xC9) becomes é (0xE9). 0xD7 lies
    // inside the range but is no letter.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        return static_cast<char>(b + 0x20);
    if (b == 0x8A || b == 0x8C || b == 0x8E) // Š Œ Ž
        return static_cast<char>(b + 0x10);
    if (b == 0x9F) // Ÿ
        return static_cast<char>(0xFF);
    return c;
}

} // namespace

std::string AnsiLowerCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = lowerCase(c);
    return result;
}

bool SameText(std::string_view a, std::string_view b)
{
    // With both ends given, texts of different lengths compare unequal, and neither is read past
    // its end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return lowerCase(x) == lowerCase(y); });
}

char32_t Windows1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControls[byte - 0x80];
    return byte;
}

char UnicodeToWindows1252(char32_t cp)
{
    // 0x80 to 0x9F must not pass straight through: of those code points only the five in the table
    // have a byte, and the others, such as 0x85, end as '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text)
        appendUtf8(out, Windows1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow it: 0xC3 one, 0xE2 two, 0xF0 three.
        int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        if (b >= 0x80 && b < 0xC0)
            extra = 0; // a stray continuation byte stands for one unknown character
        char32_t cp = extra == 0 ? b
            : extra == 1         ? (b & 0x1F)
            : extra == 2         ? (b & 0x0F)
                                 : (b & 0x07);
        std::size_t j = i + 1;
        // Each following byte adds six bits: for é, C3 A9, cp goes from 0x03 to (0x03 << 6) | 0x29
        // = 0xE9. A sequence cut short by the end of the text stops there, and j is at least i +
        // 1, so the outer loop moves on each time.
        for (; j < text.size() && j <= i + extra; ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        out += (b >= 0x80 && b < 0xC0) ? '?' : UnicodeToWindows1252(cp);
        i = j;
    }
    return out;
}

std::u16string Windows1252ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    // No code point of the page is above 0xFFFF or in the surrogate range, so one unit per byte is
    // enough.
    for (char c : text)
        out += static_cast<char16_t>(Windows1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf16ToWindows1252(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // Steps over the low half, while `unit` keeps the high one, so that a pair gives a single
        // '?' below. A half standing alone gives one too.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            ++i;
        out += (unit >= 0xD800 && unit <= 0xDFFF) ? '?' : UnicodeToWindows1252(unit);
    }
    return out;
}
