// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Labels.h"

#include "Win32Convert.h"
#include "Win32Fonts.h"

namespace win32
{

namespace Win32Labels
{

// Fills the area first unless the label is transparent, then writes the caption line by line from
// its top left corner, neither wrapping nor clipping the text to the area.
void Draw(HDC dc, const TLabel& label, const RECT& area, UINT dpi)
{
    if (!label.Transparent()) {
        const HBRUSH brush = CreateSolidBrush(ToColorRef(label.Color()));
        FillRect(dc, &area, brush);
        DeleteObject(brush);
    }
    const HFONT font = Win32Fonts::Handle(label.Font(), dpi);
    const HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(label.Font().Color));
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const int lineHeight = Win32Fonts::LineHeight(font);
    int top = area.top;
    for (const std::string& line : label.Lines()) {
        const std::wstring text = ToWide(line);
        if (!text.empty())
            TextOutW(dc, area.left, top, text.data(), static_cast<int>(text.size()));
        // Empty lines advance too: with a top of 10 and a line height of 16, the third line stands
        // at 42.
        top += lineHeight;
    }
    // Only the font is put back; the text colour, background mode and alignment stay set on the
    // caller's dc.
    SelectObject(dc, old);
}

} // namespace Win32Labels

} // namespace win32
