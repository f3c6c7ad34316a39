// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include "Palette.h"
#include "Unit1.h"
#include "Unit4.h"
#include "content/Modes.h"
#include "platform/Exceptions.h"

// Lets the player pick a drill and runs a game of it. The radio items are built from
// RevisionModes(), and the index of the chosen one goes straight into RevisionMode, which the game
// window reads as it opens. Button1Click waits for that window to close, then goes on to the
// review only if it ended with mrOk.
TForm2* Form2 = nullptr;
int RevisionMode = WordTypes;

namespace
{

// The decorative picture is the second basket picture.
const char* const StartPicture = "BROZET2";

} // namespace

TForm2::TForm2(TComponent* owner)
    : TForm(owner)
{
    SetName("Form2");
    SetCaption("-- Brozets --");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    SetPosition(TPosition::poScreenCenter);
    SetFont({"MS Sans Serif", 11, 0, clWindowText});
    SetColor(clYellow);
    SetClientWidth(688);
    SetClientHeight(446);

    Label1 = new TLabel(this);
    Label1->SetName("Label1");
    Label1->SetFont({"Comic Sans MS", 96, 0, clWindowText});
    Label1->SetCaption("Brozets");
    Label1->SetBounds(80, 40, Label1->Width(), Label1->Height());

    Image1 = new TImage(this);
    Image1->SetName("Image1");
    Image1->SetBounds(448, 128, 200, 181);
    Image1->SetAutoSize(true);
    // Image1 is made and placed before the try, so a picture that fails to load still leaves a
    // valid control.
    try {
        TJPEGImage picture;
        picture.LoadFromStream(TResourceStream(StartPicture, RT_RCDATA));
        Image1->Picture()->Assign(picture);
    } catch (const Exception&) {
        // Only decoration: the window works without it.
    }

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->SetName("RadioGroup1");
    RadioGroup1->SetBounds(88, 240, 241, 145);
    RadioGroup1->SetCaption(" R\xE9viser ");
    RadioGroup1->SetFont({"Comic Sans MS", 13, 0, clWindowText});
    std::vector<std::string> items;
    // The rows must stand in the order of the TRevisionMode values: picking the third item gives
    // index 2, and that number is stored as the mode.
    for (const auto& row : RevisionModes())
        items.emplace_back(row.itemText);
    RadioGroup1->SetItems(std::move(items));
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->SetTabOrder(0);

    Button1 = new TButton(this);
    Button1->SetName("Button1");
    Button1->SetBounds(488, 360, 145, 49);
    Button1->SetCaption("Commencer");
    Button1->SetFont({"Comic Sans MS", 19, 0, clWindowText});
    Button1->SetTabOrder(1);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
}

// Replaces the yellow set in the constructor, which ends by assigning this handler.
void TForm2::FormCreate(TObject*)
{
    SetColor(BackgroundColour);
}

void TForm2::Button1Click(TObject*)
{
    // -1 means that no item is selected, and it must not reach RevisionMode, which holds a drill's
    // number.
    if (RadioGroup1->ItemIndex() == -1) {
        ShowMessage("Tu dois choir quoi r\xE9viser avant de jouer !");
        return;
    }
    RevisionMode = RadioGroup1->ItemIndex();
    if (Form1->ShowModal() == mrOk)
        ReviewMistakes();
}
