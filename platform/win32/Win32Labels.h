// SPDX-License-Identifier: GPL-3.0-or-later
// How a label is drawn: on its form's own surface, as the form paints, with no window of its own.
// Each line of its caption on a line height of its own, over its colour or, transparent, over
// whatever lies beneath.
#pragma once

#include "Win32Headers.h"

namespace win32
{

namespace Win32Labels
{

void Draw(HDC dc, const TLabel& label, const RECT& area, UINT dpi);

} // namespace Win32Labels

} // namespace win32
