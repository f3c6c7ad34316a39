// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend's conversions, which are plain C++ and so are tested here with the others.
#include "platform/web/WebConvert.h"

#include "platform/Forms.h"

#include <gtest/gtest.h>

using namespace web;

namespace
{

TEST(WebConvert, keysAreNamedAsTheBrowserNamesThem)
{
    struct Case {
        const char* key;
        const char* code;
        Word vk;
    };
    const Case cases[] = {
        {"ArrowLeft", "ArrowLeft", VK_LEFT},
        {"ArrowRight", "ArrowRight", VK_RIGHT},
        {"ArrowDown", "ArrowDown", VK_DOWN},
        {"ArrowUp", "ArrowUp", VK_UP},
        {"Enter", "NumpadEnter", VK_RETURN},
        {"Escape", "Escape", VK_ESCAPE},
        {" ", "Space", VK_SPACE},
        {"F1", "F1", VK_F1},
        {"F12", "F12", 0x7B},
        {"F24", "F24", 0x87},
        // Letters by what the key writes (an AZERTY A is VK 'A'), either case.
        {"a", "KeyQ", 'A'},
        {"Z", "KeyW", 'Z'},
        // Digits by the key's place: on AZERTY the 1 key writes "&".
        {"&", "Digit1", '1'},
        {"7", "Numpad7", 0x67},
        {"Shift", "ShiftLeft", 0x10},
        {"F", "KeyF", 'F'},
        {"Fn", "Fn", 0},
        {"F0", "F0", 0},
        {"F25", "F25", 0},
        {"é", "Digit2", '2'},
        {"Dead", "BracketLeft", 0},
        {"", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKey(c.key, c.code), c.vk) << c.key << " / " << c.code;
}

TEST(WebConvert, coloursAreCssColours)
{
    EXPECT_EQ(CssColour(0x0057D1EF), "#efd157"); // the game's golden yellow: red 239, blue 87
    EXPECT_EQ(CssColour(clBlue), "#0000ff");
    EXPECT_EQ(CssColour(clWindow), "#ffffff");
    EXPECT_EQ(CssColour(clWindowText), "#000000");
    EXPECT_EQ(CssColour(clBtnFace), "#f0f0f0");
}

TEST(WebConvert, linesGoToThePageAsUtf8AndComeBackInWindows1252)
{
    const std::vector<std::string> lines = {"D\xE9placement du mot :", "", "s\xFBr"};
    EXPECT_EQ(JoinLines(lines), "D\xC3\xA9placement du mot :\n\ns\xC3\xBBr");
    EXPECT_EQ(SplitLines(JoinLines(lines)), lines);
    EXPECT_EQ(SplitLines(""), std::vector<std::string> {});
    // A line typed at the very end is an empty last line, as a text box shows it.
    EXPECT_EQ(SplitLines("a\n"), (std::vector<std::string> {"a", ""}));
    // What Windows-1252 cannot hold is a question mark.
    EXPECT_EQ(SplitLines("\xE2\x82\xAC \xE2\x98\x83"), std::vector<std::string> {"\x80 ?"});
}

TEST(WebConvert, aMessageBreaksItsLinesAtEveryKindOfLineBreak)
{
    EXPECT_EQ(MessageText("Fini !\nScore final : 20/20"), "Fini !\nScore final : 20/20");
    EXPECT_EQ(MessageText("a\r\nb\rc\n\nd"), "a\nb\nc\n\nd");
    EXPECT_EQ(MessageText("Rat\xE9 !\r"), "Rat\xC3\xA9 !\n");
}

} // namespace
