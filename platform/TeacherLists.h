// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's own word lists: plain text files named after the game's lists (NOMS.txt, …),
// looked for in the user's data folder, then in the system's. Each is read, brought to the
// game's form (Windows-1252, lower case, one entry a line) and checked; one that passes every
// check stands in for the embedded list of the same name, one that does not is left out and what
// is wrong with it is told. Nothing is ever written.
#pragma once

#include "Resources.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A file larger than this is no word list, and is not read.
constexpr std::uintmax_t MaxListFileBytes = 1024 * 1024;
constexpr int MaxEntryLength = 16;
// Problems kept for one file; the rest are summed up in one more line.
constexpr int MaxProblemsPerFile = 50;

// The folders the lists are looked for in, first one first: brozets/words under the user's data
// folder (XDG_DATA_HOME, by default HOME/.local/share), then under each of the system's
// (XDG_DATA_DIRS, by default /usr/local/share:/usr/share). The arguments are the variables as
// the environment holds them, nullptr when unset; a relative path there is ignored, as the
// desktop's base-directory convention asks.
std::vector<std::filesystem::path> WordFolders(
    const char* home, const char* dataHome, const char* dataDirs);
// On Windows: Brozets\words under the account's roaming application data (%APPDATA%), then under
// the machine's (%PROGRAMDATA%), where a school's technician puts the lists for every pupil. An
// empty path stands for an unset variable; a relative one is ignored too, as no folder of the
// moment is meant.
std::vector<std::filesystem::path> WindowsWordFolders(
    const std::filesystem::path& appData, const std::filesystem::path& programData);
// The folders of the system the program runs on, from its environment: WindowsWordFolders on
// Windows, WordFolders elsewhere.
std::vector<std::filesystem::path> WordFoldersFromEnvironment();

struct ListProblem {
    std::filesystem::path file;
    int line = 0; // 1-based; 0 for the file as a whole
    std::string entry; // the entry as written, in Windows-1252; may be empty
    std::string what; // what is wrong, in French, in Windows-1252
    bool warning = false; // a warning leaves the file in use
};

// One problem on one line, without its file: "ligne 3, « chat1 » : caractère « 1 » non permis".
std::string ProblemText(const ListProblem& problem);

// The entries of one file in the game's form, with the line each stands on, and what is wrong
// with it. The file is usable when no problem but warnings was found.
struct ParsedList {
    std::vector<std::string> entries;
    std::vector<int> lines;
    std::vector<ListProblem> problems;
    bool Usable() const;
};

// Reads the bytes of a list file, UTF-8 (with or without its byte-order mark) when they are
// valid UTF-8, Windows-1252 otherwise; lines end with CR LF, LF or CR; blank lines and lines
// starting with '#' are skipped, spaces and tabs at either end trimmed. `file` goes into the
// problems.
ParsedList ParseListText(std::string_view bytes, const std::filesystem::path& file);

// A list's bytes as ParseListText reads them, in UTF-8, each line as written (a byte-order mark
// left out): for a teacher to see and mend a list the game refused. Empty for bytes that are no
// text (UTF-16, a nul byte).
std::string ListTextAsUtf8(std::string_view bytes);

// Reads the bytes of a list's file (or of a file made like one): only a regular file, of at most
// MaxListFileBytes, so that nothing hangs on a pipe or fills the memory. What kept it from being
// read, or nothing.
std::optional<ListProblem> ReadListFileBytes(const std::filesystem::path& file, std::string& bytes);

// The lists one drill draws its words from: a word in two of them is judged by the list it was
// drawn from, which a teacher should know.
struct ListDrill {
    std::string label;
    std::vector<std::string> names;
};

// The names of the drills' lists, each once, in the drills' order.
std::vector<std::string> ListNames(const std::vector<ListDrill>& drills);

struct TeacherList {
    std::string name; // the list it stands in for, as the game names it
    std::filesystem::path file;
    std::string text; // the entries in the game's form, each followed by CR LF
    std::vector<std::string> entries;
    std::vector<int> lines;
};

struct ListFile {
    std::string name;
    std::filesystem::path file;
};

struct WordFolder {
    std::filesystem::path path;
    bool exists = false;
};

struct TeacherLists {
    std::vector<WordFolder> folders; // in the order they were looked in
    std::vector<TeacherList> lists; // the lists in use, in the drills' order
    std::vector<ListFile> rejected; // files found and left out
    std::vector<std::filesystem::path> ignored; // .txt files named after no list
    std::vector<ListProblem> problems; // file by file, line by line

    // Every file found is in use; warnings do not count.
    bool AllUsable() const { return rejected.empty(); }
    const TeacherList* Find(std::string_view name) const;
};

// Looks for the drills' lists in `folders`: for each name, the first folder holding NAME.txt
// (name and extension in any case) gives the file. Lists left to the embedded ones are read from
// the installed resources, for the check of words shared within a drill.
TeacherLists ReadTeacherLists(
    const std::vector<std::filesystem::path>& folders, const std::vector<ListDrill>& drills);

// The lists in use as a resource table for InstallResourceOverrides; it points into `lists`.
std::vector<Resource> ListResources(const TeacherLists& lists);
