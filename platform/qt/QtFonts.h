// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts: the window designs name faces of another desktop ("MS Sans Serif", "Comic Sans MS");
// here they become the faces installed in their stead, at the designs' pixel heights.
#pragma once

#include "platform/Graphics.h"

#include <QFont>
#include <QString>
#include <string_view>

namespace qt
{

// The face installed here for a face the designs name ("MS Sans Serif" -> "Liberation Sans").
QString FontFamily(std::string_view name);
// Height is the pixel size.
QFont ToQFont(const TFont& font);

} // namespace qt
