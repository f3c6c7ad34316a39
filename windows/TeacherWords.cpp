// SPDX-License-Identifier: GPL-3.0-or-later
#include "TeacherWords.h"

#include "TeacherSettings.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/Text.h"

#include <climits>

namespace fs = std::filesystem;

namespace
{

// Puts the teacher's word lists in place of the game's and reports on them. InstalledTeacherLists
// reads the folders, merges the set-up's lists and installs the result as resource overrides for
// as long as it lives; StartupMessage sums up the problems for a box. CheckWords reads and merges
// the same way but installs nothing, and prints a full report. Text is kept in Windows-1252 until
// CheckWords writes it out as UTF-8.
std::string shown(const fs::path& path)
{
    return Utf8ToWindows1252(path.string());
}

// What the problems of one file are headed with: whether it is used, and if not, which list
// stands in for it: the set-up's of the same name when it has one, else the game's.
std::string heading(const TeacherLists& lists, const fs::path& file)
{
    for (const ListFile& rejected : lists.rejected) {
        if (rejected.file == file) {
            // The file itself was refused, so a list found under its name comes from elsewhere.
            const char* const instead = lists.Find(rejected.name) ? " des r\xE9glages" : " du jeu";
            return shown(file) + " : non utilis\xE9, la liste " + rejected.name + instead
                + " est prise \xE0 sa place";
        }
    }
    return shown(file) + " : utilis\xE9, \xE0 v\xE9rifier";
}

// The problems file by file, at most `maxTold` of them; the count of the others closes it, with
// where to see them.
std::string problemsReport(
    const TeacherLists& lists, int maxTold, const std::string& indent, bool takesOptions = true)
{
    std::string text;
    const fs::path* file = nullptr;
    int told = 0;
    int untold = 0;
    for (const ListProblem& problem : lists.problems) {
        // Tested before the heading is written, so a file whose problems are all left out gets no
        // heading. With maxTold 3 and 5 problems, three are told and the closing line says 2
        // others.
        if (told == maxTold) {
            ++untold;
            continue;
        }
        // A heading is written whenever the file changes from one problem to the next, so the
        // problems of one file must be adjacent or it is headed twice. The pointer refers into
        // lists.problems, which outlives the loop.
        if (!file || *file != problem.file) {
            file = &problem.file;
            text += (text.empty() ? "" : "\n") + indent + heading(lists, problem.file) + "\n";
        }
        text += indent + "- " + ProblemText(problem) + "\n";
        ++told;
    }
    if (untold > 0) {
        text += "\n" + indent + "\x85 et " + IntToStr(untold)
            + (takesOptions ? " autres : \xAB brozets --check-words \xBB les montre tous.\n"
                            : " autres : corrigez ceux-ci dans les fichiers du site, puis "
                              "rechargez la page pour voir les suivants.\n");
    }
    return text;
}

const char* const WordRule
    = "Un mot ne peut avoir que les lettres de a \xE0 z et \xE0 \xE2 \xE6 \xE7 "
      "\xE8 \xE9 \xEA \xEB \xEE \xEF \xF4 \x9C \xFB \xFC \xFF, l'espace, "
      "l'apostrophe et le trait d'union, et 16 caract\xE8res au plus.";

int embeddedCount(const std::string& name)
{
    try {
        TStringList list;
        list.LoadFromStream(TResourceStream(name, RT_RCDATA));
        return list.Count();
    } catch (const Exception&) {
        // A list that cannot be loaded counts as 0 words, and the report goes on.
        return 0;
    }
}

// With `right` the spaces go in front: "12" in width 5 becomes three spaces and 12. A longer text
// is never cut, it only pushes its row out of line.
std::string padded(std::string text, std::size_t width, bool right)
{
    if (text.size() < width)
        text.insert(right ? text.begin() : text.end(), width - text.size(), ' ');
    return text;
}

} // namespace

// table_ is built from lists_, so lists_ must be initialised first; the order of declaration in
// the class decides that, not the order written here.
InstalledTeacherLists::InstalledTeacherLists(
    const std::vector<fs::path>& folders, const TeacherSetup& setup)
    : lists_(WithSetupLists(ReadTeacherLists(folders, GameDrills()), setup))
    , table_(ListResources(lists_))
{
    InstallResourceOverrides(table_);
}

InstalledTeacherLists::~InstalledTeacherLists()
{
    // Installs an empty table, not whatever was there before, so two of these objects should not
    // be alive at once.
    InstallResourceOverrides({});
}

std::string StartupMessage(const TeacherLists& lists, bool takesOptions)
{
    if (lists.problems.empty())
        return {};
    std::string text = "Listes de mots de l'enseignant\n\n"
        + problemsReport(lists, MaxProblemsInBox, "", takesOptions);
    // The spelling rule is added only when a list had to be refused.
    if (!lists.AllUsable())
        text += std::string("\n") + WordRule;
    while (text.ends_with('\n'))
        text.pop_back();
    return text;
}

int CheckWords(const std::vector<fs::path>& folders, std::ostream& out)
{
    const std::vector<ListDrill> drills = GameDrills();
    const TeacherSetup setup = ReadSetupFile(folders, drills);
    const TeacherLists lists = WithSetupLists(ReadTeacherLists(folders, drills), setup);

    std::string text = "Dossiers lus, dans l'ordre (le premier qui a une liste l'emporte) :\n";
    for (const WordFolder& folder : lists.folders)
        text += "  " + shown(folder.path) + (folder.exists ? "" : " (absent)") + "\n";

    for (const ListDrill& drill : drills) {
        text += "\n" + drill.label + " :\n";
        for (const std::string& name : drill.names) {
            // A teacher's or set-up's list is counted by its entries and shown with its source;
            // without one, the game's embedded list is counted.
            const TeacherList* list = lists.Find(name);
            const int count = list ? static_cast<int>(list->entries.size()) : embeddedCount(name);
            text += "  " + padded(name, 9, false) + padded(IntToStr(count), 5, true)
                + (count == 1 ? " mot   " : " mots  ") + (list ? shown(list->file) : "liste du jeu")
                + "\n";
        }
    }
    if (!lists.problems.empty())
        text += "\nProbl\xE8mes :\n" + problemsReport(lists, INT_MAX, "  ");
    if (!lists.ignored.empty()) {
        text += "\nFichiers ignor\xE9s, qui ne portent le nom d'aucune liste :\n";
        for (const fs::path& file : lists.ignored)
            text += "  " + shown(file) + "\n";
    }
    if (lists.AllUsable()) {
        // The string is split because a hex escape takes every hex digit that follows: joined up,
        // \xE9 would swallow the "e" of "es".
        text += "\nToutes les listes trouv\xE9"
                "es sont utilisables.\n";
    } else {
        const int n = static_cast<int>(lists.rejected.size());
        text += "\n" + std::string(WordRule) + "\n" + IntToStr(n)
            + (n == 1 ? " fichier n'est pas utilis\xE9.\n"
                      : " fichiers ne sont pas utilis\xE9s.\n");
    }
    text += SetupReport(setup);
    out << Windows1252ToUtf8(text);
    // The status depends on whether the lists and the set-up are usable, not on whether problems
    // were printed.
    return lists.AllUsable() && setup.AllUsable() ? 0 : 1;
}
