// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: full screen, five baskets with their captions, the falling word, the question
// counter, the score, the word written across, the link to the rules and the game timer. Its
// handlers hand the window's events to the game.
#pragma once

#include "game/GameState.h"
#include "platform/Forms.h"

class TForm1 : public TForm
{
public:
    explicit TForm1(TComponent* owner);

    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
    TImage* Image4;
    TImage* Image5;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TTimer* Timer1;

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void Timer1Timer(TObject* sender);
    void FormKeyDown(TObject* sender, Word& key, unsigned shift);
    void Label10Click(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
};

extern TForm1* Form1;

// The game-wide variables, for as long as the program runs.
extern GameState Game;
