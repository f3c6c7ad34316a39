// SPDX-License-Identifier: GPL-3.0-or-later
// Games under a teacher's settings: fewer questions, a slower fall, fewer categories.
#include "GameFixture.h"
#include "game/Baskets.h"
#include "game/FallingWord.h"
#include "windows/TeacherSettings.h"

namespace
{

class SettingsGame : public GameFixture
{
protected:
    // Ticks until the question on screen is over.
    int TicksToAnswer()
    {
        const int question = Game.QuestionNumber;
        const std::size_t messages = backend.Messages().size();
        int ticks = 0;
        while (Game.QuestionNumber == question && backend.Messages().size() == messages) {
            Tick();
            if (++ticks > 100'000)
                break;
        }
        return ticks;
    }
    void PushOutOfEveryBasket() const
    {
        while (Column().Left() + Column().Width() > 0)
            Press(VK_LEFT);
    }
};

TEST_F(SettingsGame, tenQuestionsAtHalfPaceEndAfterTheirTicks)
{
    Game.Settings.Questions = 10;
    Game.Settings.TicksPerPixel = 2;
    StartGame(WordTypes);
    EXPECT_EQ(Form1->Label8->Caption(), "Score : 0 /10");
    const int height = Form1->ClientHeight();
    for (int question = 1; question <= 10; ++question) {
        SCOPED_TRACE(question);
        ASSERT_EQ(Game.QuestionNumber, question);
        if (question <= 3) {
            // Just above the line: judged at the second tick, the first moving it not.
            const TImage& basket = Basket(*Form1, Game.AnswerIndex);
            PlaceWordCentreAt(basket.Left() + basket.Width() / 2, CatchLine(height));
            EXPECT_EQ(TicksToAnswer(), 2);
        } else {
            // Falls past the bottom a pixel every second tick: missed when its top is below it.
            PushOutOfEveryBasket();
            EXPECT_EQ(TicksToAnswer(), 2 * (height + 1));
        }
    }
    const auto messages = backend.Messages();
    ASSERT_EQ(messages.size(), 11u);
    EXPECT_EQ(messages.back(), "Fini !\nScore final : 3/10");
    EXPECT_EQ(Form1->ModalResult(), mrOk);
    EXPECT_FALSE(Form1->Timer1->Enabled());
}

TEST_F(SettingsGame, eachPaceIsAPixelEverySoManyTicks)
{
    for (const int ticksPerPixel : {1, 2, 4}) {
        SCOPED_TRACE(ticksPerPixel);
        Game.Settings.TicksPerPixel = ticksPerPixel;
        StartGame(NounGender);
        PushOutOfEveryBasket();
        for (int tick = 1; tick <= 12; ++tick) {
            Tick();
            EXPECT_EQ(Column().Top(), tick / ticksPerPixel);
        }
        // The down arrow keeps its step whatever the pace.
        Press(VK_DOWN);
        EXPECT_EQ(Column().Top(), 12 / ticksPerPixel + SteerStep);
    }
}

TEST_F(SettingsGame, onlyTheCategoriesAskedGetBasketsInTheDrillsOrder)
{
    Game.Settings.CategoriesMode = WordTypes;
    Game.Settings.CategoryLists = {"NOMS", "CONJ"};
    StartGame(WordTypes);
    ASSERT_EQ(Game.CategoryCount, 2);
    EXPECT_EQ(Form1->Label1->Caption(), "Nom");
    EXPECT_EQ(Form1->Label2->Caption(), "Conjonction");
    // Laid out as any two baskets are: three equal gaps.
    const int gap = (ScreenWidth - 2 * 200) / 3;
    EXPECT_EQ(Form1->Image1->Left(), gap);
    EXPECT_EQ(Form1->Image2->Left(), 2 * gap + 200);
    for (TImage* hidden : {Form1->Image3, Form1->Image4, Form1->Image5})
        EXPECT_FALSE(hidden->Visible());
    for (TLabel* hidden : {Form1->Label3, Form1->Label4, Form1->Label5})
        EXPECT_FALSE(hidden->Visible());

    std::set<std::string> words;
    for (int question = 1; question <= QuestionsPerGame; ++question) {
        words.insert(Game.CurrentWord);
        EXPECT_TRUE(Game.CurrentWord.starts_with("noms-") || Game.CurrentWord.starts_with("conj-"))
            << Game.CurrentWord;
        if (Game.AnswerIndex == 2) {
            // A conjunction keeps its article, whatever slot it stands in.
            EXPECT_EQ(WrongAnswerMessage(Game),
                "Faux !\n\n \" " + Game.CurrentWord + " \" est une conjonction !");
        }
        PushOutOfEveryBasket();
        TicksToAnswer();
    }
    EXPECT_TRUE(words.contains("conj-a") || words.contains("conj-b") || words.contains("conj-c"));

    // Another drill is left whole.
    StartGame(VerbGroups);
    EXPECT_EQ(Game.CategoryCount, 3);
}

TEST(SettingsOf, turnsTheSetUpIntoTheGamesSettings)
{
    TeacherSetup setup;
    GameSettings settings = SettingsOf(setup);
    EXPECT_EQ(settings.Questions, QuestionsPerGame);
    EXPECT_EQ(settings.TicksPerPixel, 1);
    EXPECT_EQ(settings.CategoriesMode, -1);

    for (const auto& [pace, ticks] : {std::pair {64, 1}, {32, 2}, {16, 4}}) {
        setup.pace = pace;
        EXPECT_EQ(SettingsOf(setup).TicksPerPixel, ticks) << pace;
    }
    setup.questions = 7;
    setup.categoriesDrill = VerbGroups;
    setup.categories = {"GROUP1", "GROUP3"};
    settings = SettingsOf(setup);
    EXPECT_EQ(settings.Questions, 7);
    EXPECT_EQ(settings.CategoriesMode, VerbGroups);
    EXPECT_EQ(settings.CategoryLists, setup.categories);
}

} // namespace
