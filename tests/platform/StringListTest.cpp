#include "platform/StringList.h"

#include <gtest/gtest.h>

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

TEST(StringList, loadingReplacesThePreviousContents)
{
    TStringList list;
    list.Add("old");
    list.LoadFromStream(TMemoryStream(std::string_view("new\r\n")));
    EXPECT_EQ(list.Strings(), Lines {"new"});
}

} // namespace
