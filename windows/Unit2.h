// SPDX-License-Identifier: GPL-3.0-or-later
// The start window, the program's main window: the player chooses what to revise and starts a
// game, and comes back here after it.
#pragma once

#include "platform/Forms.h"

class TForm2 : public TForm
{
public:
    explicit TForm2(TComponent* owner);

    TLabel* Label1;
    TImage* Image1;
    TRadioGroup* RadioGroup1;
    TButton* Button1;

    void FormCreate(TObject* sender);
    void Button1Click(TObject* sender);
};

extern TForm2* Form2;

// The drill chosen for the game being played: a TRevisionMode value.
extern int RevisionMode;
