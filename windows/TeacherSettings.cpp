// SPDX-License-Identifier: GPL-3.0-or-later
#include "TeacherSettings.h"

#include "TeacherWords.h"
#include "content/Modes.h"
#include "platform/Text.h"

#include <algorithm>
#include <climits>

namespace
{

// Applies a teacher's set-up and describes it. SettingsOf turns it into game settings,
// WithSetupLists lays its lists over those read from files, and SetupMessage and SetupReport tell
// its problems, the first cut short for a box, the second in full. Text is built in Windows-1252,
// hence the \x escapes and the conversion of paths.
std::string shown(const std::filesystem::path& path)
{
    return Utf8ToWindows1252(path.string());
}

// The problems, at most `maxTold` of them, each on a line after `indent`; the count of the
// others closes them.
std::string problemLines(
    const TeacherSetup& setup, int maxTold, const std::string& indent, bool takesOptions = true)
{
    std::string text;
    int told = 0;
    for (const ListProblem& problem : setup.problems) {
        // `told` goes up for each problem, shown or not, so the excess is a plain subtraction:
        // with maxTold 3 and 5 problems, three lines are written and the last says 2 others.
        if (told++ < maxTold)
            text += indent + "- " + ProblemText(problem) + "\n";
    }
    if (told > maxTold) {
        text += indent + "\x85 et " + IntToStr(told - maxTold)
            + (takesOptions ? " autres : \xAB brozets --check-words \xBB les montre tous.\n"
                            : " autres : corrigez ceux-ci dans le lien, puis ouvrez-le \xE0 "
                              "nouveau pour voir les suivants.\n");
    }
    return text;
}

} // namespace

GameSettings SettingsOf(const TeacherSetup& setup)
{
    GameSettings settings;
    if (setup.questions)
        settings.Questions = *setup.questions;
    // The pace is in pixels per second and the setting is its inverse, so a faster pace means
    // fewer ticks per pixel. The test for more than 0 also guards the division.
    if (setup.pace && *setup.pace > 0)
        settings.TicksPerPixel = GamePace / *setup.pace;
    settings.Review = setup.review.value_or(false);
    // The drills are listed in the order of the mode values.
    if (!setup.categories.empty()) {
        settings.CategoriesMode = setup.categoriesDrill;
        settings.CategoryLists = setup.categories;
    }
    return settings;
}

TeacherLists WithSetupLists(TeacherLists lists, const TeacherSetup& setup)
{
    // The set-up's file is named after no list, and is no stray file either.
    std::erase_if(lists.ignored, [](const std::filesystem::path& file) {
        return SameText(file.filename().string(), SetupFileName);
    });
    for (const TeacherList& list : setup.lists) {
        // A list of the same name is replaced where it stands, otherwise the new one is added at
        // the end. `rejected` and `problems` are left alone, so a refused file is still reported
        // when the set-up stands in for it.
        const auto same = std::find_if(lists.lists.begin(), lists.lists.end(),
            [&](const TeacherList& l) { return SameText(l.name, list.name); });
        if (same != lists.lists.end())
            *same = list;
        else
            lists.lists.push_back(list);
    }
    const std::vector<std::string> order = GameListNames();
    const auto rank = [&](const TeacherList& l) {
        // A name missing from the game's lists ranks as order.size(), after all the known ones,
        // and the stable sort keeps such lists in their present order.
        return std::find(order.begin(), order.end(), l.name) - order.begin();
    };
    std::stable_sort(lists.lists.begin(), lists.lists.end(),
        [&](const TeacherList& a, const TeacherList& b) { return rank(a) < rank(b); });
    return lists;
}

std::string SetupMessage(const TeacherSetup& setup, bool takesOptions)
{
    if (setup.problems.empty())
        return {};
    std::string text = "R\xE9glages de l'enseignant\n\n" + shown(setup.source)
        + " : ce qui est en faute est laiss\xE9 de c\xF4t\xE9\n"
        + problemLines(setup, MaxProblemsInBox, "", takesOptions);
    while (text.ends_with('\n'))
        text.pop_back();
    return text;
}

std::string SetupReport(const TeacherSetup& setup)
{
    if (setup.source.empty())
        return {};
    std::string text = "\nR\xE9glages : " + shown(setup.source) + "\n";
    const auto& modes = RevisionModes();
    if (setup.drill) {
        // The drill is a row number in RevisionModes() and has to lie within it.
        std::string_view item = modes[static_cast<std::size_t>(*setup.drill)].itemText;
        while (item.ends_with(' '))
            item.remove_suffix(1);
        text += "  exercice au d\xE9part : " + std::string(item) + "\n";
    }
    if (!setup.categories.empty()) {
        std::string names;
        for (const std::string& name : setup.categories)
            names += (names.empty() ? "" : ", ") + name;
        text += "  cat\xE9gories : " + names + "\n";
    }
    if (setup.questions)
        text += "  questions : " + IntToStr(*setup.questions) + "\n";
    if (setup.pace)
        text += "  vitesse : " + IntToStr(*setup.pace) + " pixels par seconde\n";
    if (setup.review)
        text += std::string("  revue des erreurs : ") + (*setup.review ? "oui" : "non") + "\n";
    if (!setup.problems.empty())
        text += "\nProbl\xE8mes des r\xE9glages (laiss\xE9s de c\xF4t\xE9) :\n"
            + problemLines(setup, INT_MAX, "  ");
    return text;
}
