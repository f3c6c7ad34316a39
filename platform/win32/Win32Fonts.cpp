// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Fonts.h"

#include "Win32Convert.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace win32
{

namespace Win32Fonts
{

namespace
{

using Key = std::tuple<std::string, int, unsigned, UINT>;

// The handles stay in the map and are shared by whoever asks for the same key, so a caller must
// not delete one.
std::map<Key, HFONT>& Cache()
{
    static std::map<Key, HFONT> fonts;
    return fonts;
}

// One memory context serves both TextWidth and LineHeight, each of which puts the former font back
// when done.
HDC MeasuringContext()
{
    static const HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

} // namespace

HFONT Handle(const TFont& font, UINT dpi)
{
    const Key key {font.Name, font.Height, font.Style, dpi};
    auto& cache = Cache();
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    LOGFONTW description {};
    // At least 1, since a height of 0 would ask Windows for its default size. A height of 16 at
    // 120 dpi gives -20.
    description.lfHeight = -MulDiv(std::max(1, font.Height), static_cast<int>(dpi), 96);
    description.lfWeight = (font.Style & fsBold) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = (font.Style & fsItalic) ? TRUE : FALSE;
    description.lfUnderline = (font.Style & fsUnderline) ? TRUE : FALSE;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // One place is left for the terminating zero, already there from the initialisation; a longer
    // name is cut.
    const std::wstring face = ToWide(font.Name).substr(0, LF_FACESIZE - 1);
    std::copy(face.begin(), face.end(), description.lfFaceName);
    HFONT handle = CreateFontIndirectW(&description);
    if (!handle)
        handle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The stock font used after a failure is kept as well, so the same request is not tried again.
    cache.emplace(key, handle);
    return handle;
}

HFONT MessageFont(UINT dpi)
{
    static std::map<UINT, HFONT> fonts;
    if (const auto found = fonts.find(dpi); found != fonts.end())
        return found->second;
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof metrics;
    HFONT font = nullptr;
    // If the system does not answer, font stays null and the stock font below takes its place.
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        font = CreateFontIndirectW(&metrics.lfMessageFont);
    if (!font)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts.emplace(dpi, font);
    return font;
}

int TextWidth(HFONT font, std::wstring_view text)
{
    if (text.empty())
        return 0;
    const HDC dc = MeasuringContext();
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size {};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    // A font still selected in a context cannot be properly deleted, and the message box deletes
    // its caption font right after measuring with it.
    SelectObject(dc, old);
    return size.cx;
}

int LineHeight(HFONT font)
{
    const HDC dc = MeasuringContext();
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    // Ascent plus descent of the font, whatever the text.
    return metrics.tmHeight;
}

} // namespace Win32Fonts

} // namespace win32
