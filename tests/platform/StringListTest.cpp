// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StringList.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <span>

namespace
{

using Lines = std::vector<std::string>;

struct BreakCase {
    const char* name;
    std::string text;
    Lines lines;
};

TEST(StringList, loadFromStreamSplitsAtEveryKindOfLineBreak)
{
    const BreakCase cases[] = {
        {"CR LF", "car\r\ncomme\r\n", {"car", "comme"}},
        {"lone CR", "car\rcomme\r", {"car", "comme"}},
        {"lone LF", "car\ncomme\n", {"car", "comme"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"no final break", "parce que", {"parce que"}},
        {"empty lines kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"empty", "", {}},
        {"spaces untouched", " a \r\n", {" a "}},
    };
    for (const auto& c : cases) {
        TStringList list;
        list.LoadFromStream(TMemoryStream(std::string_view(c.text)));
        EXPECT_EQ(list.Strings(), c.lines) << c.name;
    }
}

// Read from a heap buffer of exactly the list's size, so that AddressSanitizer sees any look at
// the byte after a final lone CR.
TEST(StringList, aListEndingInALoneCarriageReturnIsReadWithinItsBytes)
{
    const std::pair<std::string, Lines> cases[] = {
        {"car\r", {"car"}},
        {"car\r\ncomme\r", {"car", "comme"}},
        {"\r", {""}},
    };
    for (const auto& [text, lines] : cases) {
        const auto bytes = std::make_unique<std::uint8_t[]>(text.size());
        std::memcpy(bytes.get(), text.data(), text.size());
        TStringList list;
        list.LoadFromStream(TMemoryStream(std::span<const std::uint8_t>(bytes.get(), text.size())));
        EXPECT_EQ(list.Strings(), lines);
    }
}

TEST(StringList, loadingReplacesThePreviousContents)
{
    TStringList list;
    list.Add("old");
    list.LoadFromStream(TMemoryStream(std::string_view("new\r\n")));
    EXPECT_EQ(list.Strings(), Lines {"new"});
}

} // namespace
