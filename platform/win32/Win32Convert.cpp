// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Convert.h"

namespace win32
{

// ToWide and FromWide carry text between the controls and the W functions by way of a
// std::u16string, copied unit for unit since wchar_t holds one UTF-16 unit on Windows. JoinLines
// and SplitLines build on them for whole texts. Nothing is kept between calls: ToColorRef and
// ShiftState ask the system each time.
std::wstring ToWide(std::string_view windows1252)
{
    const std::u16string wide = Windows1252ToUtf16(windows1252);
    return std::wstring(wide.begin(), wide.end());
}

std::string FromWide(std::wstring_view text)
{
    return Utf16ToWindows1252(std::u16string(text.begin(), text.end()));
}

COLORREF ToColorRef(TColor color)
{
    if (IsSystemColor(color))
        return GetSysColor(static_cast<int>(color & 0xFF));
    return RGB(RedOf(color), GreenOf(color), BlueOf(color));
}

unsigned ShiftState()
{
    unsigned shift = ssNone;
    if (GetKeyState(VK_SHIFT) < 0)
        shift |= ssShift;
    if (GetKeyState(VK_MENU) < 0)
        shift |= ssAlt;
    if (GetKeyState(VK_CONTROL) < 0)
        shift |= ssCtrl;
    return shift;
}

std::wstring JoinLines(const std::vector<std::string>& lines)
{
    std::wstring text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += L"\r\n";
        text += ToWide(lines[i]);
    }
    return text;
}

std::vector<std::string> SplitLines(std::wstring_view text)
{
    std::vector<std::string> lines;
    // Empty text gives no lines at all, while a text ending in CR LF gives an empty last line.
    if (text.empty())
        return lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(L"\r\n", start);
        // For the last line end is npos, and substr cuts the oversized count at the end of the
        // text.
        lines.push_back(FromWide(text.substr(start, end - start)));
        if (end == std::wstring_view::npos)
            break;
        start = end + 2;
    }
    return lines;
}

} // namespace win32
