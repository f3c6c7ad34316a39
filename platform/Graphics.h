// SPDX-License-Identifier: GPL-3.0-or-later
// Colours, fonts and cursors as the window designs give them.
#pragma once

#include <cstdint>
#include <string>

// $00BBGGRR: blue, green, red from high byte to low. Values with the high byte set are the
// desktop's own colours, resolved by the backend.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor clWindowText = 0xFF000008;

constexpr bool IsSystemColor(TColor c)
{
    return (c & 0xFF000000u) != 0;
}
constexpr int RedOf(TColor c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(TColor c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// Height is the character height in pixels at 96 dots per inch.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11;
    unsigned Style = 0;
    TColor Color = clWindowText;

    bool operator==(const TFont&) const = default;
};

enum class TCursor { crDefault, crHandPoint };
