// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of a teacher's word lists: any bytes give either a usable list whose entries
// are all in the game's form, each on its own line, or problems that say why not; never more
// problems than a file may have told, never an entry shown at any length.
#include "platform/StringList.h"
#include "platform/TeacherLists.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace
{

void check(bool rule)
{
    if (!rule)
        std::abort();
}

// What the game can show, written out again here rather than taken from the reader.
bool inGameForm(const std::string& entry)
{
    static const std::string_view accented
        = "\xE0\xE2\xE6\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xFB\xFC\xFF\x9C";
    if (entry.empty() || entry.size() > 16)
        return false;
    return std::ranges::all_of(entry, [](char c) {
        return (c >= 'a' && c <= 'z') || c == ' ' || c == '\'' || c == '-'
            || accented.find(c) != std::string_view::npos;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const ParsedList parsed = ParseListText(input, "L.txt");

    check(parsed.entries.size() == parsed.lines.size());
    check(std::ranges::is_sorted(parsed.lines)
        && std::ranges::adjacent_find(parsed.lines) == parsed.lines.end());
    check(parsed.lines.empty() || parsed.lines.front() >= 1);
    check(std::ranges::all_of(parsed.entries, inGameForm));
    check(parsed.problems.size() <= static_cast<std::size_t>(MaxProblemsPerFile) + 1);
    for (const ListProblem& problem : parsed.problems) {
        check(problem.file == "L.txt" && !problem.what.empty() && problem.line >= 0);
        check(problem.entry.size() <= 41);
    }
    check(parsed.Usable() == (parsed.problems.empty() && !parsed.entries.empty()));

    // The list as the game loads it gives the same entries back.
    std::string text;
    for (const std::string& entry : parsed.entries)
        text += entry + "\r\n";
    TStringList list;
    list.LoadFromStream(TMemoryStream(text));
    check(list.Strings() == parsed.entries);
    return 0;
}
