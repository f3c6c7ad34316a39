// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit4.h"

#include "Palette.h"
#include "Unit1.h"
#include "game/FallingWord.h"

#include <algorithm>

// Lists the mistakes of a finished game and replays them until none are left or the player stops.
// ReviewMistakes turns Game.Mistakes into lines, SetMistakes lays the window out around them, and
// the button pressed comes back as the modal result. A replay goes through Game.Replay and the
// same game window.
TForm4* Form4 = nullptr;

namespace
{

constexpr int Margin = 24;
constexpr int ButtonHeight = 33;

} // namespace

TForm4::TForm4(TComponent* owner)
    : TForm(owner)
{
    SetName("Form4");
    SetCaption("Brozets - Tes erreurs");
    // A dialog's frame, as a message box's: its close box alone.
    SetBorderStyle(TBorderStyle::bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(TPosition::poScreenCenter);
    SetFont({"MS Sans Serif", 11, 0, clWindowText});
    SetColor(BackgroundColour);

    Label1 = new TLabel(this);
    Label1->SetName("Label1");
    Label1->SetFont({"MS Sans Serif", 16, fsBold, clWindowText});
    Label1->SetCaption("Les mots \xE0 revoir :");
    Label1->SetBounds(Margin, Margin, Label1->Width(), Label1->Height());

    Label2 = new TLabel(this);
    Label2->SetName("Label2");
    Label2->SetFont({"MS Sans Serif", 13, 0, clWindowText});

    // Enter replays, Escape closes, Tab goes from one to the other, Space presses either.
    Button1 = new TButton(this);
    Button1->SetName("Button1");
    Button1->SetCaption("Rejouer ces mots");
    Button1->SetFont({"MS Sans Serif", 13, 0, clWindowText});
    Button1->SetModalResult(mrOk);
    Button1->SetDefault(true);
    Button1->SetTabOrder(0);

    Button2 = new TButton(this);
    Button2->SetName("Button2");
    Button2->SetCaption("Fermer");
    Button2->SetFont({"MS Sans Serif", 13, 0, clWindowText});
    Button2->SetModalResult(mrCancel);
    Button2->SetCancel(true);
    Button2->SetTabOrder(1);
}

void TForm4::SetMistakes(const std::vector<std::string>& lines)
{
    std::string caption;
    for (const std::string& line : lines)
        caption += line + '\r';
    Label2->SetCaption(caption);
    const int top = Label1->Top() + Label1->Height() + Margin / 2;
    // The size is read after the caption is set, as the positions and the window size below depend
    // on it.
    Label2->SetBounds(Margin, top, Label2->Width(), Label2->Height());

    const int buttonsTop = top + Label2->Height() + Margin;
    // Short lists keep a width of 480: a label 300 wide needs 300 + 48 = 348, so 480 is used, and
    // the buttons, counted back from the right edge, start at 356 and 174.
    const int width = std::max(Label2->Width() + 2 * Margin, 480);
    Button2->SetBounds(width - Margin - 100, buttonsTop, 100, ButtonHeight);
    Button1->SetBounds(Button2->Left() - Margin / 2 - 170, buttonsTop, 170, ButtonHeight);
    SetClientWidth(width);
    SetClientHeight(buttonsTop + ButtonHeight + Margin);
}

void ReviewMistakes()
{
    while (Form4 && Game.Settings.Review && !Game.Mistakes.empty()) {
        std::vector<std::string> lines;
        for (const Mistake& mistake : Game.Mistakes)
            lines.push_back(MistakeText(Game, mistake));
        Form4->SetMistakes(lines);
        if (Form4->ShowModal() != mrOk)
            return;
        // Filled before ShowModal, because TForm1::FormShow prepares the game while that call
        // runs.
        Game.Replay = Game.Mistakes;
        const int result = Form1->ShowModal();
        // Cleared before the result is looked at, so that either way out leaves it empty and the
        // next game from the start window is not a replay.
        Game.Replay.clear();
        if (result != mrOk)
            return;
    }
}
