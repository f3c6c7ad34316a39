// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows on the headless backend, with content of the test's own making:
// each list holds three words named after it ("noms-a", "noms-b", "noms-c"), and basket
// picture n is `pictureWidth` wide and 100 + n high.
#pragma once

#include "content/Modes.h"
#include "game/WindowControls.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TestContent.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <gtest/gtest.h>

using headless::HeadlessBackend;

class GameFixture : public testing::Test
{
protected:
    static constexpr int ScreenWidth = 1018;
    static constexpr int ScreenHeight = 700;

    void SetUp() override
    {
        backend.screen = {ScreenWidth, ScreenHeight};
        backend.timeOfDay = 1234;
        UseOwnContent(200);
        Application.SetTitle("Brozets");
        Application.CreateForm(Form2);
        Application.CreateForm(Form1);
        Application.CreateForm(Form3);
    }

    void TearDown() override
    {
        Application.DestroyForms();
        Game = GameState {};
        RevisionMode = WordTypes;
        InstallResources({});
    }

    void UseOwnContent(int pictureWidth)
    {
        for (const auto& row : RevisionModes()) {
            for (const auto& category : row.categories) {
                const std::string stem = AnsiLowerCase(category.listName);
                resources.AddText(std::string(category.listName),
                    stem + "-a\r\n" + stem + "-b\r\n" + stem + "-c\r\n");
            }
        }
        for (int n = 0; n < 21; ++n)
            resources.Add("BROZET" + IntToStr(n), EncodeJpeg(pictureWidth, 100 + n));
        resources.Install();
    }

    // Sets the game up as showing the game window does, without running its event loop.
    void StartGame(int mode)
    {
        RevisionMode = mode;
        Form1->FormShow(Form1);
    }

    TLabel& Column() const { return *Form1->Label6; }
    void Tick() const { Form1->Timer1->Tick(); }
    void Press(Word key) const { Form1->DoKeyDown(key, ssNone); }
    void PlaceWordCentreAt(int centre, int top) const
    {
        Column().SetLeft(centre - Column().Width() / 2);
        Column().SetTop(top);
    }

public:
    HeadlessBackend backend;
    TestResources resources;
};
