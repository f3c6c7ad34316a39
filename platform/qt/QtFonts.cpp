// SPDX-License-Identifier: GPL-3.0-or-later
// The faces that stand in for the designs' faces, and a control's font made a QFont.
#include "QtFonts.h"

#include "QtConvert.h"
#include "platform/StandIns.h"

#include <algorithm>

namespace qt
{

QString FontFamily(std::string_view name)
{
    return ToQString(StandInFont(name));
}

QFont ToQFont(const TFont& font)
{
    QFont qfont(FontFamily(font.Name));
    qfont.setPixelSize(std::max(1, font.Height));
    qfont.setBold((font.Style & fsBold) != 0);
    qfont.setItalic((font.Style & fsItalic) != 0);
    qfont.setUnderline((font.Style & fsUnderline) != 0);
    return qfont;
}

} // namespace qt
