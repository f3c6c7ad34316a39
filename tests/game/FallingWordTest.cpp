// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/FallingWord.h"

#include "GameFixture.h"

namespace
{

// Word types in a 1018 x 700 window: baskets 200 wide at 3, 206, 409, 612, 815; the catch line
// is at 620. Seed 1234 asks "noms-c" (slot 1) first.
class FallingWord : public GameFixture
{
protected:
    // The windows must exist before a game can start, so the base runs first. The tests build on
    // slot 1 being the answer, hence the assertion, and on an empty event list, hence the
    // clearing.
    void SetUp() override
    {
        GameFixture::SetUp();
        StartGame(WordTypes);
        ASSERT_EQ(Game.AnswerIndex, 1);
        backend.ClearEvents();
    }
    static constexpr int Catch = ScreenHeight - 80;
};

TEST_F(FallingWord, eachTickLowersTheWordOnePixel)
{
    const int left = Column().Left();
    // The word starts at top 0 and the catch line is far below, so five ticks give a top of 5 and
    // neither a sound nor a box.
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ(Column().Top(), 5);
    EXPECT_EQ(Column().Left(), left);
    EXPECT_TRUE(backend.events.empty());
}

TEST_F(FallingWord, theArrowKeysSteerTheWordWithoutBounds)
{
    struct Case {
        Word key;
        int dx, dy;
    };
    const Case cases[] = {{VK_LEFT, -10, 0}, {VK_RIGHT, 10, 0}, {VK_DOWN, 0, 10}, {VK_UP, 0, 0},
        {'A', 0, 0}, {VK_SPACE, 0, 0}};
    for (const Case& c : cases) {
        // The word is put back before each key, so the moves of one case do not add up with those
        // of the next.
        PlaceWordCentreAt(500, 100);
        const int left = Column().Left();
        Press(c.key);
        EXPECT_EQ(Column().Left(), left + c.dx) << c.key;
        EXPECT_EQ(Column().Top(), 100 + c.dy) << c.key;
    }
    // Two steps of 10 from 2 give -18: no stop at the left edge of the window.
    Column().SetLeft(2);
    Press(VK_LEFT);
    Press(VK_LEFT);
    EXPECT_EQ(Column().Left(), -18) << "the word may leave the window";
    EXPECT_TRUE(backend.events.empty()) << "steering never judges";
}

TEST_F(FallingWord, aRightAnswerBeepsSaysJusteAndCountsAfterTheBox)
{
    PlaceWordCentreAt(100, Catch);
    // The handler runs while the box is open and notes the score at that moment. Starting from -1
    // tells a box that did not open from one that opened at score 0.
    int scoreDuringBox = -1;
    backend.onMessage = [&](const std::string&) { scoreDuringBox = Game.Score; };
    // The tick first lowers the word, from 620 to 621, and then judges it, now past the catch
    // line.
    Tick();
    ASSERT_EQ(backend.events.size(), 2u);
    EXPECT_EQ(backend.events[0].kind, HeadlessBackend::Event::Beep)
        << "the sound starts before the box";
    EXPECT_EQ(backend.events[0].beep, MB_ICONASTERISK);
    EXPECT_EQ(backend.events[1].text, "Juste !");
    EXPECT_EQ(scoreDuringBox, 0);
    EXPECT_EQ(Game.Score, 1);
    EXPECT_EQ(Game.QuestionNumber, 2);
    EXPECT_EQ(Form1->Label8->Caption(), "Score : 1 /20");
}

TEST_F(FallingWord, aWrongBasketNamesTheWordsOwnCategory)
{
    PlaceWordCentreAt(900, Catch); // the Conjonction basket
    Tick();
    EXPECT_EQ(backend.Beeps(), std::vector<unsigned> {MB_ICONHAND});
    // The word was dropped into basket 5, but the message names the category it belongs to, that
    // of slot 1.
    EXPECT_EQ(
        backend.Messages(), std::vector<std::string> {"Faux !\n\n \" noms-c \" est un nom !"});
    EXPECT_EQ(Game.Score, 0);
    // A wrong answer uses up its question: the number goes on although the score stays.
    EXPECT_EQ(Game.QuestionNumber, 2);
}

TEST_F(FallingWord, aCentreOnABasketEdgeIsOverNoBasket)
{
    // Basket 2 spans 206 to 406 and basket 1 ends at 203, so these are both edges of basket 2, the
    // right edge of basket 1 and the gap between them. The word is placed anew each time, because
    // a tick without an outcome leaves it one pixel lower.
    for (int centre : {206, 406, 203, 204, 205}) {
        PlaceWordCentreAt(centre, Catch);
        Tick();
        EXPECT_TRUE(backend.events.empty()) << "centre " << centre;
    }
    PlaceWordCentreAt(207, Catch);
    Tick();
    EXPECT_EQ(backend.Messages().size(), 1u) << "just inside basket 2";
}

TEST_F(FallingWord, aWordBelowTheCatchLineOverNoBasketCanStillBeSteeredIntoOne)
{
    // Centre 204 lies in the gap between baskets 1 and 2. One step left brings it to 194, inside
    // basket 1, but the key press itself does not judge; the following tick does.
    PlaceWordCentreAt(204, Catch + 30);
    Tick();
    EXPECT_TRUE(backend.events.empty());
    Press(VK_LEFT);
    Tick();
    EXPECT_EQ(backend.Messages(), std::vector<std::string> {"Juste !"});
}

TEST_F(FallingWord, belowTheBottomOverBasketOneIsJudgedOverTheOthersMissed)
{
    struct Case {
        int centre;
        std::string message;
        unsigned beep;
    };
    // The tick takes the top to 701, past the bottom. Basket 1 is tested before the bottom, and
    // the bottom before the other baskets, so centres 300 and 900 count as missed although they
    // are over baskets 2 and 5.
    const Case cases[] = {
        {100, "Juste !", MB_ICONASTERISK},
        {300, "Rat\xE9 !", MB_ICONHAND},
        {900, "Rat\xE9 !", MB_ICONHAND},
        {204, "Rat\xE9 !", MB_ICONHAND},
    };
    for (const Case& c : cases) {
        backend.ClearEvents();
        // Each outcome moves on to a question with an answer of its own, so the answer is set back
        // to basket 1 before the next case.
        Game.AnswerIndex = 1;
        PlaceWordCentreAt(c.centre, ScreenHeight);
        Form1->Timer1->SetEnabled(true);
        Tick();
        EXPECT_EQ(backend.Messages(), std::vector<std::string> {c.message})
            << "centre " << c.centre;
        EXPECT_EQ(backend.Beeps(), std::vector<unsigned> {c.beep}) << "centre " << c.centre;
    }
}

TEST_F(FallingWord, overlappingBasketsAreDecidedByTheLowestNumber)
{
    backend.screen = {600, ScreenHeight}; // baskets at -66, 68, 202, 336, 470
    StartGame(WordTypes);
    backend.ClearEvents();
    // Set after the start, which draws an answer itself. Basket 1 spans -66 to 134 and basket 2
    // spans 68 to 268, so centre 100 is in both. With 2 as the answer, a verdict from basket 2
    // would be "Juste !", and "Faux !" proves that basket 1 decided.
    Game.AnswerIndex = 2;
    PlaceWordCentreAt(100, Catch); // inside baskets 1 and 2
    Tick();
    ASSERT_EQ(backend.Messages().size(), 1u);
    EXPECT_TRUE(backend.Messages()[0].starts_with("Faux !")) << "judged against basket 1";
}

TEST_F(FallingWord, theDownArrowCanCrossTheCatchLineByTenPixels)
{
    // From 612 the key jumps to 622 without stopping on 620, so the catch test has to ask whether
    // the top is past the line; a test for equality would miss this word.
    PlaceWordCentreAt(100, Catch - 8);
    Press(VK_DOWN);
    EXPECT_EQ(Column().Top(), Catch + 2);
    Tick();
    EXPECT_EQ(backend.Messages(), std::vector<std::string> {"Juste !"});
}

TEST_F(FallingWord, theTimerStopsBeforeEveryBoxAndRestartsForTheNextWord)
{
    std::vector<bool> timerDuringBox;
    // Records the state of the timer as each box opens. A timer still running there could move and
    // judge the word again behind the box.
    backend.onMessage
        = [&](const std::string&) { timerDuringBox.push_back(Form1->Timer1->Enabled()); };
    PlaceWordCentreAt(100, Catch);
    Tick();
    // Centre 300 below the bottom is missed whatever the second question's answer is, so the test
    // does not depend on the draw.
    PlaceWordCentreAt(300, ScreenHeight);
    Tick();
    EXPECT_EQ(timerDuringBox, (std::vector<bool> {false, false}));
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_EQ(Column().Top(), 0) << "the next word starts at the top";
}

// Both tests are strict, on either side: a top on the catch line or on the bottom edge is not past
// it, a centre on a basket's last pixel is over the basket and one further is not.
TEST_F(FallingWord, theCatchLineTheBottomAndABasketsRightEdgeFromBothSides)
{
    struct Case {
        const char* what;
        int centre;
        int top; // after the tick
        const char* message; // of the outcome, or nullptr for none
    };
    const Case cases[] = {
        {"top on the catch line, over basket 1", 100, Catch, nullptr},
        {"top a pixel below the catch line, over basket 1", 100, Catch + 1, "Juste !"},
        {"top on the bottom edge, over no basket", 204, ScreenHeight, nullptr},
        {"top a pixel below the bottom edge, over no basket", 204, ScreenHeight + 1, "Rat\xE9 !"},
        {"centre on basket 1's last pixel", 3 + 200 - 1, Catch + 1, "Juste !"},
        {"centre on basket 1's left + width", 3 + 200, Catch + 1, nullptr},
        {"centre on basket 2's last pixel", 206 + 200 - 1, Catch + 1, "Faux !"},
        {"centre on basket 2's left + width", 206 + 200, Catch + 1, nullptr},
    };
    for (const Case& c : cases) {
        backend.ClearEvents();
        // With the answer fixed at 1, "Juste !" stands for basket 1 and "Faux !" for basket 2, so
        // the message also tells which basket caught the word.
        Game.AnswerIndex = 1;
        Form1->Timer1->SetEnabled(true);
        // Placed one pixel higher than the table says, because the tick lowers the word before it
        // tests it.
        PlaceWordCentreAt(c.centre, c.top - 1);
        Tick();
        const auto messages = backend.Messages();
        if (!c.message) {
            EXPECT_TRUE(messages.empty()) << c.what;
            EXPECT_EQ(Column().Top(), c.top) << c.what << ": the word falls on";
            continue;
        }
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_TRUE(messages[0].starts_with(c.message)) << c.what << ": " << messages[0];
    }
}

// The centre is the left edge plus half the width truncated: a word 7 pixels wide has its centre
// 3 pixels in.
TEST_F(FallingWord, theCentreOfAWordOfOddWidthIsTruncated)
{
    backend.textWidth
        = [](const TFont&, std::string_view line) { return 7 * static_cast<int>(line.size()); };
    // Setting the same caption again makes the label measure itself with the new width function.
    // The column has one character to a line, so its width is that of one character, 7.
    Column().SetCaption(Column().Caption());
    ASSERT_EQ(Column().Width(), 7);
    // Half of 7 is 3, so left 0 gives centre 3, which is on the edge and not inside, and left 199
    // gives centre 202. Rounding the half up to 4 would turn both results round.
    const std::pair<int, const char*> cases[] = {
        {3 - 3, nullptr}, // centre 3: basket 1's left edge
        {202 - 3, "Juste !"}, // centre 202: basket 1's last pixel
    };
    for (const auto& [left, message] : cases) {
        backend.ClearEvents();
        Form1->Timer1->SetEnabled(true);
        Column().SetLeft(left);
        Column().SetTop(Catch);
        Tick();
        EXPECT_EQ(backend.Messages(),
            message ? std::vector<std::string> {message} : std::vector<std::string> {})
            << "left " << left;
    }
}

// On the twentieth question each outcome, its sound first, is followed by the final score and
// nothing else: the tick ends there, although the word is still where a second test would fire.
TEST_F(FallingWord, onTheTwentiethEachOutcomeEndsTheTickBeforeTheFinalScore)
{
    struct Case {
        const char* what;
        int screenWidth;
        int answer;
        int centre;
        int top; // before the tick
        unsigned beep;
        const char* message;
        int score;
    };
    // Each case puts the word where the next test in the loop would also fire. In the second,
    // basket 1 says wrong and basket 2, the answer, would then say right and raise the score to 8.
    const Case cases[] = {
        // The bottom test comes next in the loop.
        {"right, below the bottom over basket 1", ScreenWidth, 1, 100, ScreenHeight,
            MB_ICONASTERISK, "Juste !", 8},
        // Baskets at -66 and 68 overlap: basket 2 comes next.
        {"wrong, in baskets 1 and 2 at once", 600, 2, 100, Catch, MB_ICONHAND, "Faux !", 7},
        // Basket 2 comes next, and the word is over it below the catch line.
        {"missed, below the bottom over basket 2", ScreenWidth, 2, 300, ScreenHeight, MB_ICONHAND,
            "Rat\xE9 !", 7},
    };
    for (const Case& c : cases) {
        backend.screen = {c.screenWidth, ScreenHeight};
        // The case before ended its game with mrOk; without the reset the check below could pass
        // on that old result.
        Form1->SetModalResult(mrNone);
        StartGame(WordTypes);
        // Starting the game sets the question, score and answer afresh, so the last question is
        // arranged after it, and the events are cleared last of all.
        Game.QuestionNumber = QuestionsPerGame;
        Game.Score = 7;
        Game.AnswerIndex = c.answer;
        PlaceWordCentreAt(c.centre, c.top);
        backend.ClearEvents();
        Tick();
        // Sound, verdict and final score make three. A second verdict in the same tick would add a
        // sound and a box of its own.
        ASSERT_EQ(backend.events.size(), 3u) << c.what;
        EXPECT_EQ(backend.events[0].kind, HeadlessBackend::Event::Beep) << c.what;
        EXPECT_EQ(backend.events[0].beep, c.beep) << c.what;
        EXPECT_EQ(backend.events[1].kind, HeadlessBackend::Event::Message) << c.what;
        EXPECT_TRUE(backend.events[1].text.starts_with(c.message)) << c.what;
        EXPECT_EQ(backend.events[2].text, "Fini !\nScore final : " + IntToStr(c.score) + "/20")
            << c.what;
        EXPECT_EQ(Form1->ModalResult(), mrOk) << c.what;
        EXPECT_FALSE(Form1->Timer1->Enabled()) << c.what;
    }
}

TEST(WrongAnswerMessage, namesTheCategoryWithItsArticle)
{
    struct Case {
        int mode;
        int slot;
        const char* word;
        std::string message;
    };
    // The texts are compared character by character, blanks included: the two gender messages have
    // two blanks after "est" and no article, while the word types have "un" or "une" and the verb
    // groups "du".
    const Case cases[] = {
        {WordTypes, 1, "wagon", "Faux !\n\n \" wagon \" est un nom !"},
        {WordTypes, 2, "abattre", "Faux !\n\n \" abattre \" est un verbe !"},
        {WordTypes, 3, "vrai", "Faux !\n\n \" vrai \" est un adjectif qualificatif !"},
        {WordTypes, 4, "vraiment", "Faux !\n\n \" vraiment \" est un adverbe !"},
        {WordTypes, 5, "car", "Faux !\n\n \" car \" est une conjonction !"},
        {NounGender, 1, "abord", "Faux !\n\n \" abord \" est  masculin !"},
        {NounGender, 2, "vue", "Faux !\n\n \" vue \" est  f\xE9minin !"},
        {VerbGroups, 1, "voler", "Faux !\n\n \" voler \" est du 1er groupe !"},
        {VerbGroups, 2, "unir", "Faux !\n\n \" unir \" est du 2\xE8me groupe !"},
        {VerbGroups, 3, "voir", "Faux !\n\n \" voir \" est du 3\xE8me groupe !"},
    };
    for (const Case& c : cases) {
        // A local state, set up for the mode and given an answer and a word, is all the message
        // needs; no window or backend takes part.
        GameState game;
        SetUpMode(game, c.mode);
        game.AnswerIndex = c.slot;
        game.CurrentWord = c.word;
        EXPECT_EQ(WrongAnswerMessage(game), c.message);
    }
}

} // namespace
