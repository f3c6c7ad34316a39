// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "game/GameState.h"

namespace
{

using Questions = GameFixture;

TEST_F(Questions, theFirstQuestionFillsTheLabelsAndStartsTheWordAtTheTopMiddle)
{
    StartGame(WordTypes);
    EXPECT_EQ(Game.QuestionNumber, 1);
    // The literal is split because "1" is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(Form1->Label7->Caption(),
        "Question n\xB0"
        "1");
    EXPECT_EQ(Form1->Label8->Caption(), "Score : 0 /20");
    EXPECT_EQ(Form1->Label9->Caption(), Game.CurrentWord);
    EXPECT_EQ(Column().Caption(), ColumnText(Game.CurrentWord));
    EXPECT_EQ(Column().Top(), 0);
    // 1018 / 2 = 509 is where the column begins, so its centre lies half its own width further
    // right.
    EXPECT_EQ(Column().Left(), ScreenWidth / 2) << "the column's left edge, not its centre";
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_TRUE(backend.events.empty());
}

TEST_F(Questions, inAWindowOfOddWidthTheWordStartsAtHalfItTruncated)
{
    backend.screen = {1017, ScreenHeight};
    StartGame(WordTypes);
    // Makes sure that the client area is as wide as the screen, without which 508 would not be
    // half of the width in use.
    ASSERT_EQ(Form1->ClientWidth(), 1017);
    EXPECT_EQ(Column().Left(), 508);
}

TEST_F(Questions, aFixedSeedFixesThePicturesCategoriesAndWords)
{
    // Seed 1234: five picture draws, then a category and a word for each question.
    backend.timeOfDay = 1234;
    StartGame(WordTypes);
    // Picture n is 100 + n high, so the heights give away the draws: 15, 17, 6, 0 and 6. The same
    // picture may come twice in one game.
    const int pictureHeights[] = {115, 117, 106, 100, 106};
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(Basket(*Form1, slot).Height(), pictureHeights[slot - 1]) << "basket " << slot;

    const std::pair<int, std::string> questions[] = {{1, "noms-c"}, {5, "conj-a"}, {2, "verbes-c"},
        {4, "adverbes-b"}, {5, "conj-a"}, {2, "verbes-c"}};
    // Starting the game has already asked the first question, so each pair is checked before the
    // next one is drawn. All draws share one sequence: one draw more, or in another order, would
    // change everything after it.
    for (const auto& [slot, word] : questions) {
        EXPECT_EQ(Game.AnswerIndex, slot);
        EXPECT_EQ(Game.CurrentWord, word);
        NextQuestion(Game, *Form1);
    }
}

TEST_F(Questions, theColumnPutsACarriageReturnAfterEveryCharacter)
{
    // Blanks and apostrophes get a line like any letter, and the last character has its carriage
    // return too, so a word of n characters gives a text of 2n.
    const std::pair<std::string, std::string> cases[] = {
        {"abattre", "a\rb\ra\rt\rt\rr\re\r"},
        {"parce que", "p\ra\rr\rc\re\r \rq\ru\re\r"},
        {"s'envoler", "s\r'\re\rn\rv\ro\rl\re\rr\r"},
        {"\xE9l\xE8ve", "\xE9\rl\r\xE8\rv\re\r"},
    };
    for (const auto& [word, column] : cases)
        EXPECT_EQ(ColumnText(word), column) << word;

    Column().SetCaption(ColumnText("\xE9l\xE8ve"));
    // The carriage return at the end does not add a sixth, empty line.
    EXPECT_EQ(Column().Lines().size(), 5u) << "an accented letter is one character";
}

TEST_F(Questions, afterTheTwentiethTheFinalScoreClosesTheWindow)
{
    StartGame(VerbGroups);
    Game.QuestionNumber = QuestionsPerGame;
    Game.Score = 13;
    // Stopped by hand, as a verdict leaves it, so that a restart by the call below would show.
    Form1->Timer1->SetEnabled(false);
    NextQuestion(Game, *Form1);
    EXPECT_EQ(backend.Messages(), std::vector<std::string> {"Fini !\nScore final : 13/20"});
    EXPECT_EQ(Form1->ModalResult(), mrOk);
    EXPECT_FALSE(Form1->Timer1->Enabled()) << "the timer is not restarted";
    // The number stays at the last question and does not run on to one that is not asked.
    EXPECT_EQ(Game.QuestionNumber, QuestionsPerGame);
}

TEST_F(Questions, aListThatCannotBeLoadedIsReportedAndTheWordJudgedByTheListItCameFrom)
{
    // Seed 1234 asks NOMS first, then CONJ, which is missing.
    resources.Remove("CONJ");
    resources.Install();
    StartGame(WordTypes);
    ASSERT_EQ(Game.CurrentWord, "noms-c");
    // The draw picks slot 5, whose list is gone. The word then comes from the NOMS list still
    // loaded, and the answer must go back to 1 with it: left at 5, a noun dropped into its own
    // basket would be judged wrong.
    NextQuestion(Game, *Form1);
    EXPECT_EQ(backend.Messages(),
        std::vector<std::string> {"Ressource CONJ non trouv\xE9"
                                  "e"});
    EXPECT_TRUE(Game.CurrentWord.starts_with("noms-"));
    EXPECT_EQ(Game.AnswerIndex, 1) << "judged as the noun it is";
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->ModalResult(), mrNone);
}

TEST_F(Questions, withNoListOfThisGameToFallBackOnTheGameEnds)
{
    struct Case {
        const char* name;
        std::function<void(GameFixture&)> prepare;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"first list missing", [](GameFixture& f) { f.resources.Remove("NOMS"); },
            {"Ressource NOMS non trouv\xE9"
             "e"}},
        {"first list empty", [](GameFixture& f) { f.resources.AddText("NOMS", ""); },
            {"La liste de mots NOMS est vide."}},
    };
    for (const Case& c : cases) {
        // Puts back the list that the case before took away or emptied, so each case fails for its
        // own reason alone.
        UseOwnContent(200);
        c.prepare(*this);
        resources.Install();
        // A fresh state holds no list from an earlier game, so there is nothing to fall back on.
        Game = GameState {};
        Form1->SetModalResult(mrNone);
        backend.ClearEvents();
        StartGame(WordTypes);
        EXPECT_EQ(backend.Messages(), c.messages) << c.name;
        // mrCancel marks a game broken off, as against the mrOk of one played to its end.
        EXPECT_EQ(Form1->ModalResult(), mrCancel) << c.name;
        EXPECT_FALSE(Form1->Timer1->Enabled()) << c.name;
    }
}

TEST_F(Questions, aListLeftByAGameOfAnotherDrillIsNoFallBack)
{
    StartGame(NounGender); // holds MASCULIN or FEMININ now
    resources.Remove("NOMS");
    resources.Install();
    backend.ClearEvents();
    // A list is loaded, but from the gender drill. Its words have no place among the word types,
    // so the game ends as if there were none.
    StartGame(WordTypes);
    EXPECT_EQ(backend.Messages(),
        std::vector<std::string> {"Ressource NOMS non trouv\xE9"
                                  "e"});
    EXPECT_EQ(Form1->ModalResult(), mrCancel);
}

} // namespace
