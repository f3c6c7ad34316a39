// SPDX-License-Identifier: GPL-3.0-or-later
// The game's drills as a teacher's lists and set-up name them: the start window's items and the
// lists each draws its words from. Known to the game and to the teacher's page alike.
#pragma once

#include "platform/TeacherLists.h"

#include <string>
#include <vector>

// The drills' lists, as the game draws from them.
std::vector<ListDrill> GameDrills();
// Their names, each once, in the drills' order.
std::vector<std::string> GameListNames();
