// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions from the controls' values to Qt's and back: Windows-1252 text, colours (the
// desktop's own among them) and the keys as virtual-key codes with their shift state.
#include "QtConvert.h"

#include "platform/Forms.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <utility>

namespace qt
{

// By way of UTF-8, which is what fromStdString reads: the byte E9 becomes C3 A9, then the single
// character é.
QString ToQString(std::string_view windows1252)
{
    return QString::fromStdString(Windows1252ToUtf8(windows1252));
}

std::string FromQString(const QString& text)
{
    return Utf8ToWindows1252(text.toStdString());
}

// A plain colour is taken apart into its three components; a desktop colour is looked up by index,
// first in the table, then as grey text, else as the window's background.
QColor ToQColor(TColor color)
{
    if (!IsSystemColor(color))
        return QColor(RedOf(color), GreenOf(color), BlueOf(color));
    // The low byte is the index of the desktop colour, as Windows numbers them.
    static constexpr std::array<std::pair<unsigned, QPalette::ColorRole>, 9> roles {{
        {5, QPalette::Base}, // clWindow
        {8, QPalette::Text}, // clWindowText
        {13, QPalette::Highlight},
        {14, QPalette::HighlightedText},
        {15, QPalette::Window}, // clBtnFace
        {16, QPalette::Mid}, // clBtnShadow
        {18, QPalette::ButtonText},
        {20, QPalette::Light}, // clBtnHighlight
        {23, QPalette::ToolTipText},
    }};
    // Fetched at each call, so a change of desktop theme shows at the next conversion; colours
    // already converted keep their old value.
    const QPalette palette = QApplication::palette();
    const unsigned index = color & 0xFF;
    for (const auto& [number, role] : roles) {
        if (number == index)
            return palette.color(role);
    }
    // Apart from the table because it needs the Disabled group, while the table's roles are read
    // from the current one.
    if (index == 17) // clGrayText
        return palette.color(QPalette::Disabled, QPalette::Text);
    return palette.color(QPalette::Window);
}

// The order of the tests matters: Qt gives the keypad's keys the same codes as the main ones, so
// the keypad is looked at before the general table.
Word VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Qt reports the capital's code whether or not Shift is held, so "a" and "A" both give 0x41.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<Word>(qtKey); // 'A'..'Z' in both
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int digit = qtKey - Qt::Key_0;
        // The 7 of the keypad gives 0x67, that of the main keys 0x37.
        return static_cast<Word>((modifiers & Qt::KeypadModifier) ? 0x60 + digit : '0' + digit);
    }
    // Both number these keys in a row: F1 is 0x70, F5 is 0x74, F24 is 0x87.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<Word>(0x70 + (qtKey - Qt::Key_F1));
    if (modifiers & Qt::KeypadModifier) {
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return 0x6A;
        case Qt::Key_Plus:
            return 0x6B;
        case Qt::Key_Minus:
            return 0x6D;
        // The keypad's decimal key types a point or a comma depending on the layout, but has one
        // virtual-key code.
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 0x6E;
        case Qt::Key_Slash:
            return 0x6F;
        // The keypad's Enter, and its arrows with Num Lock off, are found in the table below.
        default:
            break;
        }
    }
    // The size must follow the entries: too small does not compile, too large adds pairs of zeros.
    // Several Qt keys may share a code, as Tab and Backtab do, Shift+Tab arriving as Backtab.
    static constexpr std::array<std::pair<int, Word>, 38> keys {{
        {Qt::Key_Backspace, 0x08},
        {Qt::Key_Tab, 0x09},
        {Qt::Key_Backtab, 0x09},
        {Qt::Key_Clear, 0x0C},
        {Qt::Key_Return, VK_RETURN},
        {Qt::Key_Enter, VK_RETURN},
        {Qt::Key_Shift, 0x10},
        {Qt::Key_Control, 0x11},
        {Qt::Key_Alt, 0x12},
        {Qt::Key_Pause, 0x13},
        {Qt::Key_CapsLock, 0x14},
        {Qt::Key_Escape, VK_ESCAPE},
        {Qt::Key_Space, VK_SPACE},
        {Qt::Key_PageUp, 0x21},
        {Qt::Key_PageDown, 0x22},
        {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24},
        {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Up, VK_UP},
        {Qt::Key_Right, VK_RIGHT},
        {Qt::Key_Down, VK_DOWN},
        {Qt::Key_Print, 0x2C},
        {Qt::Key_Insert, 0x2D},
        {Qt::Key_Delete, 0x2E},
        {Qt::Key_Help, 0x2F},
        {Qt::Key_Meta, 0x5B},
        {Qt::Key_Menu, 0x5D},
        {Qt::Key_NumLock, 0x90},
        {Qt::Key_ScrollLock, 0x91},
        {Qt::Key_Semicolon, 0xBA},
        {Qt::Key_Equal, 0xBB},
        {Qt::Key_Comma, 0xBC},
        {Qt::Key_Minus, 0xBD},
        {Qt::Key_Period, 0xBE},
        {Qt::Key_Slash, 0xBF},
        {Qt::Key_BracketLeft, 0xDB},
        {Qt::Key_Backslash, 0xDC},
        {Qt::Key_BracketRight, 0xDD},
    }};
    for (const auto& [key, code] : keys) {
        if (key == qtKey)
            return code;
    }
    // The form's keyPressEvent takes 0 as a key to ignore.
    return 0;
}

unsigned ShiftState(int qtKey, Qt::KeyboardModifiers modifiers)
{
    unsigned shift = ssNone;
    // The key itself is tested too, as the modifiers Qt sends with a modifier's own press may not
    // include it yet. Ctrl+Shift+A gives ssShift and ssCtrl together.
    if ((modifiers & Qt::ShiftModifier) || qtKey == Qt::Key_Shift)
        shift |= ssShift;
    if ((modifiers & Qt::AltModifier) || qtKey == Qt::Key_Alt)
        shift |= ssAlt;
    if ((modifiers & Qt::ControlModifier) || qtKey == Qt::Key_Control)
        shift |= ssCtrl;
    return shift;
}

} // namespace qt
