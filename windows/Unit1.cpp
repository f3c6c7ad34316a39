// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "Palette.h"
#include "Unit2.h"
#include "Unit3.h"
#include "game/Baskets.h"
#include "game/FallingWord.h"
#include "platform/Random.h"

// Builds the game window and passes its events to the game functions, which work on the shared
// Game state. The constructor makes the controls and ties the handlers; each showing then goes
// through FormShow, which prepares the drill held in RevisionMode and asks for the first question.
// From there timer ticks go to FallTick and keys other than F1 to SteerWord, until closing stops
// the timer.
TForm1* Form1 = nullptr;
GameState Game;

namespace
{

const TFont CaptionFont {"MS Sans Serif", 13, fsBold, clBlack};

template<class T> T* Make(TForm1* form, const char* name)
{
    auto* control = new T(form);
    control->SetName(name);
    return control;
}

} // namespace

TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    SetName("Form1");
    SetCaption("Brozets");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetWindowState(TWindowState::wsMaximized);
    SetPosition(TPosition::poScreenCenter);
    SetFont({"MS Sans Serif", 11, 0, clWindowText});
    SetColor(clBtnFace);
    SetClientWidth(688);
    SetClientHeight(446);

    // Pointers to the members let one loop fill them: at i = 0 the control is named Image1 and
    // stored in Image1. The order here has to follow the names.
    TImage** baskets[] = {&Image1, &Image2, &Image3, &Image4, &Image5};
    for (int i = 0; i < 5; ++i) {
        TImage* image = Make<TImage>(this, ("Image" + IntToStr(i + 1)).c_str());
        image->SetBounds(0, 0, 105, 105);
        image->SetAutoSize(true);
        image->Hide();
        *baskets[i] = image;
    }
    TLabel** captions[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    for (int i = 0; i < 5; ++i) {
        TLabel* label = Make<TLabel>(this, ("Label" + IntToStr(i + 1)).c_str());
        label->SetFont(CaptionFont);
        label->SetColor(clBtnFace);
        label->Hide();
        *captions[i] = label;
    }
    Label6 = Make<TLabel>(this, "Label6");
    Label6->SetFont({"MS Sans Serif", 13, fsBold, clWindowText});
    Label6->SetTransparent(true);
    Label7 = Make<TLabel>(this, "Label7");
    Label7->SetBounds(32, 16, 0, 0);
    Label8 = Make<TLabel>(this, "Label8");
    Label8->SetBounds(32, 40, 0, 0);
    Label9 = Make<TLabel>(this, "Label9");
    Label9->SetFont({"MS Sans Serif", 13, fsBold, clWindowText});
    Label9->SetBounds(32, 72, 0, 0);
    Label10 = Make<TLabel>(this, "Label10");
    Label10->SetFont({"MS Sans Serif", 16, fsBold | fsUnderline, clBlue});
    Label10->SetCursor(TCursor::crHandPoint);
    Label10->SetCaption("R\xE8gles");
    Label10->SetBounds(32, 112, Label10->Width(), Label10->Height());
    Label10->OnClick = [this](TObject* s) { Label10Click(s); };

    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    // Off from the start, so that no tick reaches FallTick before FormShow has set up the drill.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(1);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& key, unsigned shift) { FormKeyDown(s, key, shift); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
}

void TForm1::FormCreate(TObject*)
{
    SetDoubleBuffered(true);
}

// Runs anew for each game, since the start window and the review both open this same form. The
// mode is set up first, the baskets are placed once the window has the screen's size, and the
// first question comes last.
void TForm1::FormShow(TObject*)
{
    Randomize();
    SetWidth(Screen.Width());
    SetHeight(Screen.Height());
    SetColor(BackgroundColour);
    SetUpMode(Game, RevisionMode);
    PlaceBaskets(Game, *this);
    ResetCounters(Game);
    NextQuestion(Game, *this);
}

void TForm1::Timer1Timer(TObject*)
{
    FallTick(Game, *this);
}

void TForm1::FormKeyDown(TObject* sender, Word& key, unsigned)
{
    // F1 opens the rules as the link does, so that a whole game needs no mouse.
    if (key == VK_F1)
        Label10Click(sender);
    else
        SteerWord(*this, key);
}

void TForm1::Label10Click(TObject*)
{
    // ShowModal returns only when the rules are closed; with the timer on, ticks could go on
    // moving the word behind them.
    Timer1->SetEnabled(false);
    Form3->ShowModal();
    Timer1->SetEnabled(true);
}

void TForm1::FormClose(TObject*, TCloseAction&)
{
    // The form is kept for the next game, so a timer left on would go on calling FallTick after
    // the close.
    Timer1->SetEnabled(false);
}
