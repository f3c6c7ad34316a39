// SPDX-License-Identifier: GPL-3.0-or-later
// The word of the current question falling down the game window: a pixel a tick, steered with
// the arrow keys, judged when it comes low over a basket and missed when it falls off the bottom.
#pragma once

#include "GameState.h"

enum class Outcome { Right, Wrong, Missed };

// How far above the bottom edge a word starts being judged.
constexpr int CatchRise = 80;
constexpr int SteerStep = 10;

inline int CatchLine(int clientHeight)
{
    return clientHeight - CatchRise;
}

// One tick of the game timer.
void FallTick(GameState& game, TForm& window);

// A key pressed in the game window: the left and right arrows move the word sideways, the down
// arrow pushes it down; other keys do nothing.
void SteerWord(TForm& window, Word key);

// What the player is told when the word went into another category's basket.
std::string WrongAnswerMessage(const GameState& game);

// One mistake as the review tells it: "« lentement » : tu as répondu Adjectif qualificatif ;
// c'est un adverbe."
std::string MistakeText(const GameState& game, const Mistake& mistake);
