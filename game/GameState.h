// SPDX-License-Identifier: GPL-3.0-or-later
// The game-wide variables of a run of 20 questions, and the steps that start a game and move it
// from one question to the next. There is one GameState, kept by the game window for the whole
// run of the program; every game starts by setting it up again.
#pragma once

#include "platform/Forms.h"
#include "platform/StringList.h"

#include <array>
#include <string>
#include <vector>

constexpr int MaxCategories = 5;
constexpr int QuestionsPerGame = 20;

// What a teacher may change of every game; as built, the game's own.
struct GameSettings {
    int Questions = QuestionsPerGame;
    int TicksPerPixel = 1; // the word falls a pixel every so many ticks
    // The drill whose categories are narrowed, and the lists of those it asks; every category of
    // every drill when it is none.
    int CategoriesMode = -1;
    std::vector<std::string> CategoryLists;
    bool Review = false; // the mistakes are reviewed after the game
};

// A word the player got wrong (Given is the slot of the basket it went into) or missed (Given 0).
struct Mistake {
    int Answer = 0;
    int Given = 0;
    std::string Word;
};

struct GameState {
    // Slots 1..CategoryCount are the current drill's; index 0 is unused, and slots above the
    // count keep whatever an earlier game left there.
    int CategoryCount = 0;
    std::array<std::string, MaxCategories + 1> CategoryLabels;
    std::array<std::string, MaxCategories + 1> ListNames;
    int Mode = -1; // the drill the slots were set up for
    // The slot each category has in its drill's own table: the slot itself unless the settings
    // leave some categories out.
    std::array<int, MaxCategories + 1> DrillSlots {};
    GameSettings Settings;

    int QuestionNumber = 0;
    int Score = 0;
    int AnswerIndex = 0; // the slot the current word was drawn from: its right basket
    std::string CurrentWord;
    int TicksSinceFall = 0; // ticks since the word last moved down
    std::vector<Mistake> Mistakes; // of the game being played, in the order they were made
    // When not empty, the game asks these words, in this order, and no others.
    std::vector<Mistake> Replay;

    TStringList WordList;
    std::string HeldList; // the name of the list WordList holds, empty before the first load
};

// Copies the drill's categories into the slots, those the settings ask for if they narrow them;
// a value that is no drill changes nothing.
void SetUpMode(GameState& game, int revisionMode);

void ResetCounters(GameState& game);

// Ends the game after the last question (the 20th unless set otherwise) (final score, the window
// closes with mrOk), otherwise asks the next one: draws a category then a word, writes the counters
// and starts the word falling from the top middle of the window.
void NextQuestion(GameState& game, TForm& window);

// The word as the falling label shows it: each character followed by a carriage return.
std::string ColumnText(const std::string& word);
