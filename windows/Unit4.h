// SPDX-License-Identifier: GPL-3.0-or-later
// The review window: after a game, when the teacher's set-up asks for it, each word the player got
// wrong or missed, and a short game of just those words. Made only when the review is on.
#pragma once

#include "platform/Forms.h"

#include <string>
#include <vector>

class TForm4 : public TForm
{
public:
    explicit TForm4(TComponent* owner);

    TLabel* Label1;
    TLabel* Label2;
    TButton* Button1;
    TButton* Button2;

    // The mistakes it shows, one a line.
    void SetMistakes(const std::vector<std::string>& lines);
};

extern TForm4* Form4;

// After a game that ended: while the review is on and the game left mistakes, shows them; "Rejouer
// ces mots" plays those words again, in the same drill, and their review follows in turn.
void ReviewMistakes();
