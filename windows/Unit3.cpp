// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"

#include "Palette.h"

// Shows the rules in a memo that fills the window, with an OK button to leave. RulesText supplies
// the lines once, when the constructor fills the memo. FormShow only sets the memo's colour and
// does not load the text again.
TForm3* Form3 = nullptr;

const std::vector<std::string>& RulesText()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A \x escape takes in every hex digit that follows it, so a letter from a to f right
    // after one would be swallowed.
    static const std::vector<std::string> lines = {
        "But du jeu :",
        "------------------",
        "",
        "Le but du jeu est de faire tomber le mot dans le brozet ",
        "correspondant \xE0 son type.",
        "",
        "D\xE9placement du mot :",
        "-----------------------------------",
        "",
        "Pour d\xE9placer le mot \xE0 gauche ou \xE0 droite utilise respectivement les ",
        "touches \"gauche\" et \"droite\".",
        "Pour acc\xE9l\xE9rer sa descente quand tu es s\xFBr de ta r\xE9ponse, utilise la ",
        "touche \"bas\".",
    };
    return lines;
}

TForm3::TForm3(TComponent* owner)
    : TForm(owner)
{
    SetName("Form3");
    SetCaption("Brozets - Aide");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(0);
    SetPosition(TPosition::poScreenCenter);
    SetFont({"MS Sans Serif", 11, 0, clWindowText});
    SetClientWidth(589);
    SetClientHeight(374);

    Memo1 = new TMemo(this);
    Memo1->SetName("Memo1");
    Memo1->SetBounds(0, 0, 589, 374);
    Memo1->SetFont({"MS Sans Serif", 19, 0, clWindowText});
    Memo1->SetColor(clYellow);
    Memo1->SetWordWrap(true);
    Memo1->SetScrollBars(false);
    Memo1->SetLines(RulesText());
    Memo1->SetTabOrder(0);

    Button1 = new TButton(this);
    Button1->SetName("Button1");
    Button1->SetBounds(472, 320, 75, 33);
    Button1->SetCaption("OK");
    Button1->SetFont({"MS Sans Serif", 19, 0, clWindowText});
    // This result ends the ShowModal call in TForm1::Label10Click, so the button needs no click
    // handler.
    Button1->SetModalResult(mrOk);
    Button1->SetTabOrder(1);

    OnShow = [this](TObject* s) { FormShow(s); };
}

void TForm3::FormShow(TObject*)
{
    Memo1->SetColor(BackgroundColour);
}
