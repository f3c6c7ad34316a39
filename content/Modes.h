// SPDX-License-Identifier: GPL-3.0-or-later
// The three drills and their categories. A category is a 1-based slot: slot i has its basket,
// its caption and the word list its words are drawn from.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

enum TRevisionMode : int { WordTypes = 0, NounGender = 1, VerbGroups = 2 };

struct Category {
    std::string_view label;
    std::string_view listName;
};

struct RevisionModeRow {
    TRevisionMode mode;
    std::string_view itemText; // as the start window lists it
    std::vector<Category> categories;
};

// In start-window order, which is also the order of the mode values.
const std::array<RevisionModeRow, 3>& RevisionModes();

// The row of a mode value, or nullptr for a value that is not a mode.
const RevisionModeRow* FindRevisionMode(int mode);

// What the wrong-answer message puts before the label of the word's own category.
std::string_view Article(int mode, int answerIndex);
