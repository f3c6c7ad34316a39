// SPDX-License-Identifier: GPL-3.0-or-later
// The review of mistakes after a game, and the short game of just those words.
#include "GameFixture.h"
#include "game/FallingWord.h"
#include "windows/Unit4.h"

namespace
{

class Review : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The base creates three windows and the review needs this fourth. The settings follow the
        // base set-up and go away with the whole game state in its tear-down.
        Application.CreateForm(Form4);
        Game.Settings.Review = true;
        Game.Settings.Questions = 5;
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        // Cleared after the base has destroyed the windows, so that the pointer does not go on
        // naming one that is gone.
        Form4 = nullptr;
    }

    // Drops the word at once into basket `slot`, or past every basket for 0.
    void Drop(int slot)
    {
        if (slot == 0) {
            // Centre -100 is left of all the baskets, and the tick takes the top one pixel past
            // the bottom, so the word counts as missed.
            PlaceWordCentreAt(-100, Form1->ClientHeight());
        } else {
            const TImage& basket = Basket(*Form1, slot);
            PlaceWordCentreAt(basket.Left() + basket.Width() / 2, CatchLine(Form1->ClientHeight()));
        }
        Tick();
    }
    // The next slot, going round to 1 after the last: of five, 2 gives 3 and 5 gives 1. With two
    // or more categories it differs from the slot given.
    static int Another(int slot) { return slot % Game.CategoryCount + 1; }
};

TEST_F(Review, threeMistakesAreListedAndTheirReplayAsksJustThoseWords)
{
    std::vector<Mistake> planted;
    std::vector<std::string> review;
    std::vector<std::pair<int, std::string>> replayed;
    int reviews = 0;
    int asked = 0;
    // The backend calls this again and again while a window is open, and each call plays one step.
    // The window and whether Game.Replay is empty tell the review, the game and the replay apart.
    backend.driver = [&](TForm& form) {
        if (&form == Form4) {
            ++reviews;
            if (reviews == 1) {
                review = Form4->Label2->Caption().empty() ? std::vector<std::string> {}
                                                          : Form4->Label2->Lines();
                Form4->Button1->Click(); // "Rejouer ces mots"
            } else {
                // A second review is not expected, but closing it lets the test end and fail on
                // the count instead of replaying again.
                Form4->Button2->Click();
            }
            return;
        }
        if (Game.Replay.empty()) {
            // The game: wrong, missed, right, wrong, right.
            const int question = Game.QuestionNumber;
            if (question == 1 || question == 4) {
                // Noted before the drop, because the drop goes on to the next question and
                // overwrites both the answer and the word.
                planted.push_back({Game.AnswerIndex, Another(Game.AnswerIndex), Game.CurrentWord});
                Drop(Another(Game.AnswerIndex));
            } else if (question == 2) {
                planted.push_back({Game.AnswerIndex, 0, Game.CurrentWord});
                Drop(0);
            } else {
                Drop(Game.AnswerIndex);
            }
            return;
        }
        // The replay: each word as it comes, dropped into its right basket.
        if (asked < Game.QuestionNumber) {
            asked = Game.QuestionNumber;
            replayed.push_back({Game.AnswerIndex, Game.CurrentWord});
        }
        Drop(Game.AnswerIndex);
    };
    backend.timeOfDay = 777u;
    Form2->RadioGroup1->SetItemIndex(WordTypes);
    // This one click runs the game, the review and the replay, and returns when all three are
    // over.
    Form2->Button1->Click();

    ASSERT_EQ(planted.size(), 3u);
    std::vector<std::string> expected;
    for (const Mistake& m : planted)
        expected.push_back(MistakeText(Game, m));
    EXPECT_EQ(review, expected);
    EXPECT_EQ(reviews, 1) << "a replay without mistakes leaves nothing to review";

    ASSERT_EQ(replayed.size(), 3u);
    for (std::size_t i = 0; i < planted.size(); ++i) {
        EXPECT_EQ(replayed[i].first, planted[i].Answer);
        EXPECT_EQ(replayed[i].second, planted[i].Word);
    }
    const auto messages = backend.Messages();
    ASSERT_GE(messages.size(), 2u);
    // The five verdicts are messages 0 to 4, so the final score is number 5. Two of five were
    // right; the replay then adds three verdicts and its own score out of 3.
    EXPECT_EQ(messages[5], "Fini !\nScore final : 2/5");
    EXPECT_EQ(messages.back(), "Fini !\nScore final : 3/3");
    EXPECT_TRUE(Game.Replay.empty());
    EXPECT_FALSE(Form4->Visible());
}

TEST_F(Review, aMistakeIsToldInTheGamesFrench)
{
    struct Case {
        int mode;
        Mistake mistake;
        const char* text;
    };
    // A mistake holds the right slot, the slot chosen and the word. {4, 3} was dropped into basket
    // 3, named by its caption, and belongs to 4, named with its article; 0 as the chosen slot
    // means that the word was let fall.
    const Case cases[] = {
        {WordTypes, {4, 3, "lentement"},
            "\xAB lentement \xBB : tu as r\xE9pondu Adjectif qualificatif ; c'est un adverbe."},
        {WordTypes, {5, 1, "car"}, "\xAB car \xBB : tu as r\xE9pondu Nom ; c'est une conjonction."},
        {WordTypes, {1, 0, "wagon"}, "\xAB wagon \xBB : tu l'as laiss\xE9 tomber ; c'est un nom."},
        {NounGender, {2, 1, "vue"},
            "\xAB vue \xBB : tu as r\xE9pondu Masculin ; c'est f\xE9minin."},
        {VerbGroups, {3, 0, "voir"},
            "\xAB voir \xBB : tu l'as laiss\xE9 tomber ; c'est du 3\xE8me groupe."},
    };
    for (const Case& c : cases) {
        GameState game;
        SetUpMode(game, c.mode);
        EXPECT_EQ(MistakeText(game, c.mistake), c.text);
    }
}

TEST_F(Review, withoutTheReviewOrWithoutMistakesNoWindowComes)
{
    int reviews = 0;
    const auto play = [&](bool review, bool right) {
        Game.Settings.Review = review;
        // The driver stays in the backend after play returns, so it takes a copy of `right` and
        // not a reference to a parameter that is gone.
        backend.driver = [&, right](TForm& form) {
            if (&form == Form4) {
                ++reviews;
                Form4->Button2->Click();
                return;
            }
            Drop(right ? Game.AnswerIndex : 0);
        };
        Form2->Button1->Click();
    };
    // The count runs on through the three games: mistakes with the review off and a clean game
    // with it on leave it at 0, and only the two together bring it to 1.
    play(false, false);
    EXPECT_EQ(reviews, 0);
    play(true, true);
    EXPECT_EQ(reviews, 0);
    play(true, false);
    EXPECT_EQ(reviews, 1) << "Fermer ends the review";
}

} // namespace
