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

} // namespace
