// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace
{

TEST(Text, intToStrWritesPlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(20), "20");
    EXPECT_EQ(IntToStr(-7), "-7");
}

TEST(Text, ansiLowerCaseLowersEveryWindows1252Capital)
{
    // A-Z, À..Þ except ×, Š Œ Ž Ÿ
    EXPECT_EQ(AnsiLowerCase("Nom VERBE"), "nom verbe");
    EXPECT_EQ(AnsiLowerCase("F\xC9MININ"), "f\xE9minin");
    EXPECT_EQ(AnsiLowerCase("\xC0\xC2\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xD9\xDB\xDC\xDE"),
        "\xE0\xE2\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF9\xFB\xFC\xFE");
    EXPECT_EQ(AnsiLowerCase("\x8A\x8C\x8E\x9F"), "\x9A\x9C\x9E\xFF");
}

TEST(Text, ansiLowerCaseLeavesOtherBytesAlone)
{
    // × and ß have no lower case here; small letters, digits, ° and punctuation stay.
    const std::string untouched = "\xD7\xDF\xE9\xB0 2\xE8me groupe !'-";
    EXPECT_EQ(AnsiLowerCase(untouched), untouched);
    EXPECT_EQ(AnsiLowerCase("F\xE9minin"), "f\xE9minin");
}

TEST(Text, sameTextIgnoresCaseOnly)
{
    EXPECT_TRUE(SameText("Label6", "label6"));
    EXPECT_TRUE(SameText("IMAGE3", "image3"));
    EXPECT_TRUE(SameText("F\xC9MININ", "f\xE9minin"));
    EXPECT_FALSE(SameText("label6", "label60"));
    EXPECT_FALSE(SameText("label6", "label7"));
    EXPECT_FALSE(SameText("\xE9", "e")) << "an accent is no case";
}

// The code page's own table for 0x80 to 0x9F; the five bytes it leaves undefined are the C1
// controls of the same value.
TEST(Text, windows1252HighBytesAreTheCodePagesCharacters)
{
    const std::pair<unsigned char, char32_t> table[] = {
        {0x80, U'\u20AC'},
        {0x81, 0x0081},
        {0x82, U'\u201A'},
        {0x83, U'\u0192'},
        {0x84, U'\u201E'},
        {0x85, U'\u2026'},
        {0x86, U'\u2020'},
        {0x87, U'\u2021'},
        {0x88, U'\u02C6'},
        {0x89, U'\u2030'},
        {0x8A, U'\u0160'},
        {0x8B, U'\u2039'},
        {0x8C, U'\u0152'},
        {0x8D, 0x008D},
        {0x8E, U'\u017D'},
        {0x8F, 0x008F},
        {0x90, 0x0090},
        {0x91, U'\u2018'},
        {0x92, U'\u2019'},
        {0x93, U'\u201C'},
        {0x94, U'\u201D'},
        {0x95, U'\u2022'},
        {0x96, U'\u2013'},
        {0x97, U'\u2014'},
        {0x98, U'\u02DC'},
        {0x99, U'\u2122'},
        {0x9A, U'\u0161'},
        {0x9B, U'\u203A'},
        {0x9C, U'\u0153'},
        {0x9D, 0x009D},
        {0x9E, U'\u017E'},
        {0x9F, U'\u0178'},
    };
    for (const auto& [byte, codePoint] : table)
        EXPECT_EQ(Windows1252ToUnicode(byte), codePoint) << std::hex << int(byte);
    EXPECT_EQ(Windows1252ToUtf8("\x80\x8C\x9C\x9F"), "\u20AC\u0152\u0153\u0178");
    EXPECT_EQ(Utf8ToWindows1252("\u2018\u2019\u201C\u201D"), "\x91\x92\x93\x94");
}

TEST(Text, windows1252RoundTripsThroughUtf8)
{
    EXPECT_EQ(Windows1252ToUtf8("R\xE8gles n\xB0 \x80\x9C\x9D"),
        "R\u00e8gles n\u00b0 \u20ac\u0153\u009d");
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
    EXPECT_EQ(Utf8ToWindows1252("\u4e2d"), "?");
}

TEST(Text, windows1252RoundTripsThroughUtf16)
{
    EXPECT_EQ(Windows1252ToUtf16("R\xE8gles n\xB0 \x80\x9C\x9D\r"),
        u"R\u00e8gles n\u00b0 \u20ac\u0153\u009d\r");
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::u16string wide = Windows1252ToUtf16(all);
    ASSERT_EQ(wide.size(), all.size()) << "one UTF-16 unit per byte, NUL included";
    EXPECT_EQ(Utf16ToWindows1252(wide), all);
}

// UTF-8 the code page cannot hold, as a browser's text or a file's name brings it: one '?' per
// character, whatever the length of its sequence (an emoji takes four bytes).
TEST(Text, utf8ToWindows1252MarksEachCharacterTheCodePageLacksOnce)
{
    const std::pair<std::string, std::string> table[] = {
        {"\u4e2d", "?"},
        {"a\U0001F600b", "a?b"},
        {"\U0001F600\U0001F431", "??"},
        {"c\u0153ur \U0001F600", "c\x9Cur ?"},
        {"\U0010FFFF", "?"},
    };
    for (const auto& [utf8, narrow] : table)
        EXPECT_EQ(Utf8ToWindows1252(utf8), narrow) << testing::PrintToString(utf8);
}

// What the desktop gives back that the code page cannot hold: one '?' per character, a surrogate
// pair being one character, a lone surrogate another.
TEST(Text, utf16ToWindows1252MarksWhatTheCodePageLacks)
{
    const std::pair<std::u16string, std::string> table[] = {
        {u"\u4e2d", "?"},
        {u"a\U0001F600b", "a?b"},
        {std::u16string(u"x") + char16_t(0xD800) + u"y", "x?y"},
        {std::u16string(u"x") + char16_t(0xDC00), "x?"},
        {u"\u2019\u0153", "\x92\x9C"},
    };
    for (const auto& [wide, narrow] : table)
        EXPECT_EQ(Utf16ToWindows1252(wide), narrow);
}

} // namespace
