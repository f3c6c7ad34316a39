// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's own handlers, headless: the rules link pauses the word, closing the window
// stops it, and the labels around the game stay where the window's design puts them.
#include "GameFixture.h"

namespace
{

using GameWindow = GameFixture;

TEST_F(GameWindow, theRulesStopTheTimerWhileTheyAreOpenAndStartItAgainAfter)
{
    StartGame(WordTypes);
    Column().SetTop(100);
    std::vector<bool> runningWhileOpen;
    backend.driver = [&](TForm& form) {
        ASSERT_EQ(&form, Form3);
        runningWhileOpen.push_back(Form1->Timer1->Enabled());
        Tick(); // a tick the desktop might still deliver: it must not move the word
        Tick();
        form.SetModalResult(mrOk);
    };
    Form1->Label10->Click();
    EXPECT_EQ(runningWhileOpen, std::vector<bool> {false});
    EXPECT_EQ(Column().Top(), 100) << "the word stood still";
    EXPECT_TRUE(Form1->Timer1->Enabled()) << "and falls again once they are closed";
    Tick();
    EXPECT_EQ(Column().Top(), 101);
}

TEST_F(GameWindow, closingTheWindowMidGameStopsTheTimer)
{
    bool runningBeforeClose = false;
    backend.driver = [&](TForm& form) {
        ASSERT_EQ(&form, Form1);
        runningBeforeClose = Form1->Timer1->Enabled();
        form.Close();
    };
    EXPECT_EQ(Form1->ShowModal(), mrCancel);
    EXPECT_TRUE(runningBeforeClose) << "the game had started";
    EXPECT_FALSE(Form1->Timer1->Enabled());
}

// Only the baskets, their captions and the falling word move; the counter, the score, the word
// written across and the rules link keep their places through questions and games.
TEST_F(GameWindow, labelsSevenToTenKeepTheirPlaces)
{
    const auto places = [] {
        std::vector<std::pair<int, int>> at;
        for (const TLabel* label : {Form1->Label7, Form1->Label8, Form1->Label9, Form1->Label10})
            at.emplace_back(label->Left(), label->Top());
        return at;
    };
    const std::vector<std::pair<int, int>> designed {{32, 16}, {32, 40}, {32, 72}, {32, 112}};
    EXPECT_EQ(places(), designed) << "as designed";
    StartGame(WordTypes);
    EXPECT_EQ(places(), designed) << "in the first question";
    for (int i = 0; i < 5; ++i) {
        PlaceWordCentreAt(100, ScreenHeight - 80); // into basket 1
        Press(VK_LEFT);
        Tick();
    }
    EXPECT_EQ(Game.QuestionNumber, 6);
    EXPECT_EQ(places(), designed) << "after five answers";
    backend.screen = {640, 480};
    StartGame(VerbGroups);
    EXPECT_EQ(places(), designed) << "in another game on another screen";
}

} // namespace
