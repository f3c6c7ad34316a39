// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Dpi.h"

namespace win32
{

namespace Win32Dpi
{

// Resolutions are looked up and sizes scaled by them: OfWindow falls back on System, and System,
// asked once and kept, on the design resolution, so neither returns zero.
UINT System()
{
    static const UINT dpi = [] {
        const UINT system = GetDpiForSystem();
        return system ? system : Design;
    }();
    return dpi;
}

UINT OfWindow(HWND window)
{
    const UINT dpi = window ? GetDpiForWindow(window) : 0;
    return dpi ? dpi : System();
}

RECT ToDevice(int left, int top, int width, int height, UINT dpi)
{
    const int x = ToDevice(left, dpi);
    const int y = ToDevice(top, dpi);
    // Width and height are scaled apart from the position, so controls of equal size stay equal
    // wherever they stand.
    return RECT {x, y, x + ToDevice(width, dpi), y + ToDevice(height, dpi)};
}

RECT Frame(DWORD style, DWORD exStyle, UINT dpi)
{
    RECT frame {0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, style, FALSE, exStyle, dpi);
    return frame;
}

} // namespace Win32Dpi

} // namespace win32
