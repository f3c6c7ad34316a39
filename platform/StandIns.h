// SPDX-License-Identifier: GPL-3.0-or-later
// What the designs name that a free desktop does not have under that name: the fonts drawn in
// place of the designs' own, and the sound theme's events played for MessageBeep's kinds.
#pragma once

#include <string_view>

// The free face drawn for a face the designs name; any other name is kept.
constexpr std::string_view StandInFont(std::string_view designName)
{
    if (designName == "MS Sans Serif")
        return "Liberation Sans";
    if (designName == "Comic Sans MS")
        return "Comic Neue";
    return designName;
}

// The freedesktop sound theme's event for a MessageBeep kind.
constexpr const char* ThemeSoundFor(unsigned beepType)
{
    switch (beepType) {
    case 0x40: // MB_ICONASTERISK
        return "dialog-information";
    case 0x10: // MB_ICONHAND
        return "dialog-error";
    default:
        return "bell";
    }
}
