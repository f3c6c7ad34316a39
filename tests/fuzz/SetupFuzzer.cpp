// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of a teacher's set-up, in both its forms: whatever the bytes, every setting
// it keeps is one the game can play, every list is in the game's form, and the link and the file
// written from what it kept read back to the same set-up, with nothing to tell.
#include "platform/Setup.h"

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

const std::vector<ListDrill> Drills = {
    {"Types de mots", {"NOMS", "VERBES", "QUAL", "ADVERBES", "CONJ"}},
    {"Genre des noms", {"MASCULIN", "FEMININ"}},
    {"Groupe des verbes", {"GROUP1", "GROUP2", "GROUP3"}},
};

void checkKept(const TeacherSetup& setup)
{
    check(!setup.drill || (*setup.drill >= 0 && *setup.drill < 3));
    check(!setup.questions || (*setup.questions >= 5 && *setup.questions <= 20));
    check(!setup.pace || *setup.pace == 64 || *setup.pace == 32 || *setup.pace == 16);
    if (!setup.categories.empty()) {
        check(setup.categoriesDrill >= 0 && setup.categoriesDrill < 3);
        const auto& names = Drills[static_cast<std::size_t>(setup.categoriesDrill)].names;
        check(setup.categories.size() >= 2 && setup.categories.size() <= names.size());
        check(std::ranges::all_of(setup.categories, [&](const std::string& name) {
            return std::ranges::find(names, name) != names.end();
        }));
    }
    // A list refused is kept as written for its mending, and is not also in use.
    for (const SetupListText& refused : setup.refused) {
        check(std::ranges::none_of(
            setup.lists, [&](const TeacherList& list) { return list.name == refused.name; }));
    }
    for (const TeacherList& list : setup.lists) {
        check(!list.entries.empty() && list.entries.size() == list.lines.size());
        std::string text;
        for (const std::string& entry : list.entries)
            text += entry + "\r\n";
        check(text == list.text);
    }
}

// Read back from what was written of it (a link, or the file with its lists in it).
void checkReadBack(const TeacherSetup& setup, const TeacherSetup& again)
{
    check(again.problems.empty() && again.refused.empty());
    check(again.drill == setup.drill && again.questions == setup.questions
        && again.pace == setup.pace && again.review == setup.review
        && again.categories == setup.categories && again.lists.size() == setup.lists.size());
    for (const TeacherList& list : setup.lists) {
        check(std::ranges::any_of(again.lists, [&](const TeacherList& l) {
            return l.name == list.name && l.entries == list.entries;
        }));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const TeacherSetup& setup :
        {ParseSetupText(input, "REGLAGES.txt", Drills), ParseSetupLink(input, "lien", Drills)}) {
        checkKept(setup);
        checkReadBack(setup, ParseSetupLink(SetupLink(setup, Drills), "lien", Drills));
        checkReadBack(setup,
            ParseSetupText(
                SetupFileText(setup, Drills, SetupFileLists::Within), "REGLAGES.txt", Drills));
    }
    return 0;
}
