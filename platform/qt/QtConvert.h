// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the controls' values (Windows-1252 text, $00BBGGRR colours, virtual-key
// codes) and Qt's.
#pragma once

#include "platform/Graphics.h"
#include "platform/Text.h"

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

namespace qt
{

QString ToQString(std::string_view windows1252);
std::string FromQString(const QString& text);

// Desktop colours (clBtnFace, clWindow, clWindowText...) come from the application's palette.
QColor ToQColor(TColor color);

// The Windows virtual-key code of a key, or 0 for a key that has none here.
Word VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);
// ssShift, ssAlt, ssCtrl held with a key; a modifier key's own press counts it as held.
unsigned ShiftState(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace qt
