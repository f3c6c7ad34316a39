// SPDX-License-Identifier: GPL-3.0-or-later
// High resolution. The program is aware of each monitor's resolution (its manifest says so): the
// controls keep the designs' 96-dpi pixels, and their windows get the same sizes, positions and
// fonts scaled to the resolution of the monitor they are on, so that text stays crisp where an
// unaware program would be stretched by the system.
#pragma once

#include "Win32Headers.h"

namespace win32
{

namespace Win32Dpi
{

constexpr UINT Design = 96;

// The resolution of the primary monitor at the start of the session: what the screen size and
// the text metrics of the controls are given in.
UINT System();
UINT OfWindow(HWND window);

inline int ToDevice(int logical, UINT dpi)
{
    return MulDiv(logical, static_cast<int>(dpi), static_cast<int>(Design));
}
inline int ToLogical(int device, UINT dpi)
{
    return MulDiv(device, static_cast<int>(Design), static_cast<int>(dpi));
}
// Rounded up: a text measured on the screen never comes out narrower than it is drawn.
inline int ToLogicalCeil(int device, UINT dpi)
{
    return (device * static_cast<int>(Design) + static_cast<int>(dpi) - 1) / static_cast<int>(dpi);
}

RECT ToDevice(int left, int top, int width, int height, UINT dpi);

// What a window of that style puts around its client area, in device pixels: left and top
// negative, right and bottom positive.
RECT Frame(DWORD style, DWORD exStyle, UINT dpi);

} // namespace Win32Dpi

} // namespace win32
