// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's set-up as the program meets it: its settings given to every game, its lists put in
// place of those of the same names (a teacher's files or the game's), what is wrong with it told
// in the start-up box with the lists' problems, and its part of `--check-words`.
#pragma once

#include "game/GameState.h"
#include "platform/Setup.h"

#include <string>

// What the set-up changes of each game; the game's own where it says nothing.
GameSettings SettingsOf(const TeacherSetup& setup);

// The lists in use once the set-up's stand in for those of the same names.
TeacherLists WithSetupLists(TeacherLists lists, const TeacherSetup& setup);

// What a set-up read from a link is named after in the start-up box.
constexpr const char* LinkSetupSource = "Le lien";

// What the start-up box says of the set-up's problems (Windows-1252), empty when there are none.
// Those it leaves out are left to `--check-words`, or, where the program takes no options (a web
// page), to the next opening of the link once those told are mended.
std::string SetupMessage(const TeacherSetup& setup, bool takesOptions = true);

// The set-up's part of `--check-words` (Windows-1252): where it was found, what it sets, every
// problem; empty when no set-up was found.
std::string SetupReport(const TeacherSetup& setup);
