// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's set-up of the game: the drill the start window opens on, the categories a game
// asks, how many questions, how fast the word falls, whether the mistakes are reviewed, and word
// lists of the week. One text, in two forms: a file, REGLAGES.txt beside the teacher's lists,
//
//     brozets-reglages 1
//     exercice = Types de mots
//     categories = NOMS, VERBES
//     questions = 10
//     vitesse = 32
//     revue = oui
//     [ADVERBES]
//     lentement
//     rapidement
//
// and the same in one line that a link carries after its '#', each setting a key=value item,
// each list NAME=entry,entry,..., items joined by '&', '+' for a space and %HH for any other
// byte (docs/reglages.md tells the whole of it):
//
//     brozets-reglages=1&exercice=1&categories=NOMS,VERBES&questions=10&vitesse=32&revue=oui
//         &ADVERBES=lentement,rapidement
//
// Every item is optional. A list is read and checked as a teacher's file is (TeacherLists); a
// wrong item is told and left out, the others are used.
#pragma once

#include "TeacherLists.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The name of the set-up's file in a folder of the teacher's lists (in any case).
constexpr std::string_view SetupFileName = "REGLAGES.txt";
// What a set-up's first line (or a link's first item) says, with the version after it.
constexpr std::string_view SetupMark = "brozets-reglages";
constexpr int SetupVersion = 1;

constexpr int MinQuestions = 5;
constexpr int MaxQuestions = 20;
// The paces a word may fall at, in pixels a second: the game's own first.
constexpr int GamePace = 64;
constexpr int SlowerPaces[] = {32, 16};
constexpr int MinCategories = 2;

// A list of a set-up as a person reads it: the game's name for it, and its lines.
struct SetupListText {
    std::string name;
    std::string text;
};

struct TeacherSetup {
    std::filesystem::path source; // the file, or what stands for the link; empty when none
    std::optional<int> drill; // the start window's item, 0-based in the drills' order
    // The lists of one drill (categoriesDrill) whose categories a game asks, in that drill's
    // order; empty for all of them.
    int categoriesDrill = -1;
    std::vector<std::string> categories;
    std::optional<int> questions;
    std::optional<int> pace; // pixels a second
    std::optional<bool> review;
    std::vector<TeacherList> lists; // those usable, each standing in for the game's list
    // Those named but refused, their lines as written, in UTF-8, for the teacher to mend them.
    std::vector<SetupListText> refused;
    std::vector<ListProblem> problems; // in the order of the text

    // Nothing was left out; warnings do not count.
    bool AllUsable() const;
};

// Reads a set-up file's bytes: UTF-8 (with or without its byte-order mark) or Windows-1252, as a
// teacher's list; lines end with CR LF, LF or CR; blank lines and lines starting with '#' are
// skipped. `drills` are the game's, as ReadTeacherLists takes them.
TeacherSetup ParseSetupText(std::string_view bytes, const std::filesystem::path& source,
    const std::vector<ListDrill>& drills);

// Reads the compact form: what follows the '#' of a link, as the browser hands it over.
TeacherSetup ParseSetupLink(std::string_view fragment, const std::filesystem::path& source,
    const std::vector<ListDrill>& drills);

// Whether a link's fragment is a set-up at all: one that starts with the mark. A page may be
// linked to with a fragment of another kind (an anchor, a school portal's own), which is no
// set-up gone wrong and is left alone.
bool IsSetupLink(std::string_view fragment);

// The compact form of a set-up: what goes after the '#' of a link.
std::string SetupLink(const TeacherSetup& setup, const std::vector<ListDrill>& drills);

// Where the lists of a set-up written as a file go: into it, each under its heading, or into
// files of their own beside it (NOMS.txt...), as the teacher's page hands them out.
enum class SetupFileLists { Within, Beside };

// The file form of a set-up, REGLAGES.txt, in Windows-1252 with CR LF, as a teacher's files are
// read on the desktops: the settings given, then (Within) each list that holds words, in the
// drills' order. A list without a word is left out, as the reader would leave it out.
std::string SetupFileText(
    const TeacherSetup& setup, const std::vector<ListDrill>& drills, SetupFileLists lists);

// The set-up file in the first of `folders` that holds one, read; a setup with an empty source
// when none does.
TeacherSetup ReadSetupFile(
    const std::vector<std::filesystem::path>& folders, const std::vector<ListDrill>& drills);
