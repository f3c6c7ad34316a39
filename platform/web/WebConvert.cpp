// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebConvert.h"

#include "platform/Forms.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace web
{

// Translates colours, font heights, keys and text between the controls and the page, in functions
// that keep no state. Text changes encoding line by line, and MessageText goes through JoinLines
// once the message is cut into lines. A system colour is chosen by its low byte; others are
// written red first, so $00FF8000 becomes #0080ff.
std::string CssColour(TColor color)
{
    if (IsSystemColor(color)) {
        switch (color & 0xFF) {
        case 5: // clWindow
            return "#ffffff";
        case 8: // clWindowText
            return "#000000";
        default: // clBtnFace and the rest of the desktop's
            return "#f0f0f0";
        }
    }
    // Exactly the hash, six digits and the terminating zero.
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
    return css;
}

int FontSize(const TFont& font)
{
    return std::max(1, font.Height);
}

Word VirtualKey(std::string_view key, std::string_view code)
{
    // Letters go by what the key types, digits by where it stands: on a French keyboard the key
    // typing & has the code Digit1 and gives '1'.
    if (key.size() == 1) {
        const char c = key[0];
        if (c >= 'a' && c <= 'z')
            return static_cast<Word>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z')
            return static_cast<Word>(c);
    }
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return static_cast<Word>(code[5]);
    if (code.size() == 7 && code.starts_with("Numpad") && code[6] >= '0' && code[6] <= '9')
        return static_cast<Word>(0x60 + (code[6] - '0'));
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        int number = 0;
        // A character that is no digit sets 100, which stays above 24 whatever follows. F12 gives
        // 12 and so 0x7B.
        for (char c : key.substr(1))
            number = c >= '0' && c <= '9' ? number * 10 + (c - '0') : 100;
        if (number >= 1 && number <= 24)
            return static_cast<Word>(0x70 + number - 1);
    }
    // The size is written out, so it has to grow with a new row.
    static constexpr std::array<std::pair<std::string_view, Word>, 24> keys {{
        {"Backspace", 0x08},
        {"Tab", 0x09},
        {"Clear", 0x0C},
        {"Enter", VK_RETURN},
        {"Shift", 0x10},
        {"Control", 0x11},
        {"Alt", 0x12},
        {"Pause", 0x13},
        {"CapsLock", 0x14},
        {"Escape", VK_ESCAPE},
        {" ", VK_SPACE},
        {"PageUp", 0x21},
        {"PageDown", 0x22},
        {"End", 0x23},
        {"Home", 0x24},
        {"ArrowLeft", VK_LEFT},
        {"ArrowUp", VK_UP},
        {"ArrowRight", VK_RIGHT},
        {"ArrowDown", VK_DOWN},
        {"Insert", 0x2D},
        {"Delete", 0x2E},
        {"Help", 0x2F},
        {"Meta", 0x5B},
        {"ContextMenu", 0x5D},
    }};
    for (const auto& [name, vk] : keys) {
        if (name == key)
            return vk;
    }
    return 0;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line feeds go between lines only, so no lines and a single empty line both give an empty
        // text.
        if (i > 0)
            text += '\n';
        text += Windows1252ToUtf8(lines[i]);
    }
    return text;
}

std::vector<std::string> SplitLines(std::string_view utf8)
{
    std::vector<std::string> lines;
    if (utf8.empty())
        return lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = utf8.find('\n', start);
        // On the last line end is npos, and substr stops at the end of the text. "a\n" gives "a"
        // and an empty line.
        lines.push_back(Utf8ToWindows1252(utf8.substr(start, end - start)));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

std::string MessageText(std::string_view text)
{
    return JoinLines(MessageLines(text));
}

} // namespace web
