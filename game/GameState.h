// SPDX-License-Identifier: GPL-3.0-or-later
// The game-wide variables of a run of 20 questions, and the steps that start a game and move it
// from one question to the next. There is one GameState, kept by the game window for the whole
// run of the program; every game starts by setting it up again.
#pragma once

#include "platform/Forms.h"
#include "platform/StringList.h"

#include <array>
#include <string>

constexpr int MaxCategories = 5;
constexpr int QuestionsPerGame = 20;

struct GameState {
    // Slots 1..CategoryCount are the current drill's; index 0 is unused, and slots above the
    // count keep whatever an earlier game left there.
    int CategoryCount = 0;
    std::array<std::string, MaxCategories + 1> CategoryLabels;
    std::array<std::string, MaxCategories + 1> ListNames;
    int Mode = -1; // the drill the slots were set up for

    int QuestionNumber = 0;
    int Score = 0;
    int AnswerIndex = 0; // the slot the current word was drawn from: its right basket
    std::string CurrentWord;

    TStringList WordList;
    std::string HeldList; // the name of the list WordList holds, empty before the first load
};

// Copies the drill's categories into the slots; a value that is no drill changes nothing.
void SetUpMode(GameState& game, int revisionMode);

void ResetCounters(GameState& game);

// Ends the game after the 20th question (final score, the window closes with mrOk), otherwise
// asks the next one: draws a category then a word, writes the counters and starts the word
// falling from the top middle of the window.
void NextQuestion(GameState& game, TForm& window);

// The word as the falling label shows it: each character followed by a carriage return.
std::string ColumnText(const std::string& word);
