// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebFonts.h"

#include "WebBackend.h"
#include "WebConvert.h"
#include "platform/StandIns.h"
#include "platform/Text.h"

#include <algorithm>
#include <string>

extern "C" {
void web_fonts_load(int request);
int web_text_width(const char* family, int size, int bold, int italic, const char* text);
int web_line_height(const char* family, int size, int bold, int italic);
}

namespace web
{

void LoadFonts(WebBackend& backend)
{
    const int request = backend.NewRequest();
    web_fonts_load(request);
    // Until the reply comes, widths could be those of a fallback font.
    backend.AwaitReady(request);
}

int MeasureText(const TFont& font, std::string_view line)
{
    // Underlining is not passed, since it leaves the width unchanged.
    return web_text_width(std::string(StandInFont(font.Name)).c_str(), FontSize(font),
        (font.Style & fsBold) != 0, (font.Style & fsItalic) != 0, Windows1252ToUtf8(line).c_str());
}

int FontLineHeight(const TFont& font)
{
    return web_line_height(std::string(StandInFont(font.Name)).c_str(), FontSize(font),
        (font.Style & fsBold) != 0, (font.Style & fsItalic) != 0);
}

} // namespace web
