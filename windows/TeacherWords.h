// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's own word lists as the program meets them: read once at start, put in place of the
// embedded lists of the same names for as long as the program runs, their problems told in one
// message box; and `--check-words`, the same report on the terminal for the teacher preparing
// them.
#pragma once

#include "GameDrills.h"
#include "platform/Setup.h"
#include "platform/TeacherLists.h"

#include <ostream>
#include <vector>

// The lists read from `folders`, and those of a set-up over them, installed over the embedded ones
// until destroyed.
class InstalledTeacherLists
{
public:
    explicit InstalledTeacherLists(
        const std::vector<std::filesystem::path>& folders, const TeacherSetup& setup = {});
    ~InstalledTeacherLists();
    InstalledTeacherLists(const InstalledTeacherLists&) = delete;
    InstalledTeacherLists& operator=(const InstalledTeacherLists&) = delete;

    const TeacherLists& Lists() const { return lists_; }

private:
    TeacherLists lists_;
    std::vector<Resource> table_;
};

// Problems told in the start-up box; the rest are left to `--check-words`, or, where the program
// takes no options (a web page), to the next start once those told are mended.
constexpr int MaxProblemsInBox = 12;

// What the start-up box says of the lists' problems (Windows-1252), empty when there are none.
std::string StartupMessage(const TeacherLists& lists, bool takesOptions = true);

// `--check-words`: the folders read, each list with its entry count and source, every problem,
// then the set-up if one is found, in UTF-8 on `out`. 0 when every file found is usable and the
// set-up has no fault, 1 otherwise.
int CheckWords(const std::vector<std::filesystem::path>& folders, std::ostream& out);
