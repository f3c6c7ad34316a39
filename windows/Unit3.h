// SPDX-License-Identifier: GPL-3.0-or-later
// The rules window: the goal of the game and its keys, opened from the game window's "Règles"
// link while the falling word waits.
#pragma once

#include "platform/Forms.h"

#include <string>
#include <vector>

class TForm3 : public TForm
{
public:
    explicit TForm3(TComponent* owner);

    TMemo* Memo1;
    TButton* Button1;

    void FormShow(TObject* sender);
};

extern TForm3* Form3;

// The text the rules window opens with, line by line.
const std::vector<std::string>& RulesText();
