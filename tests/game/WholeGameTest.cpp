// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "content/EmbeddedResources.h"
#include "game/FallingWord.h"

#include <set>

namespace
{

// Plays the player's part: each step presses at most one arrow key towards the basket that
// `target` names (none for 0) and lets one tick pass. In the rules window it presses "OK".
class Pilot
{
public:
    explicit Pilot(std::function<int()> target)
        : target_(std::move(target))
    {
    }

    // Each call is one step of the game. The rules window gets its click and no tick; otherwise
    // the key goes before the tick, so the tick finds the word already moved.
    void operator()(TForm& form) const
    {
        if (&form == Form3) {
            Form3->Button1->Click();
            return;
        }
        // The target is asked again at each step, so it follows the answer from one question to
        // the next.
        if (const int slot = target_()) {
            const TImage& basket = Basket(*Form1, slot);
            const int goal = basket.Left() + basket.Width() / 2;
            const TLabel& word = *Form1->Label6;
            const int centre = word.Left() + word.Width() / 2;
            // Half a step of slack on either side keeps the word from swinging about the goal.
            // Were SteerStep 10 and the goal 300, a centre at 294 would go to 304 and rest there.
            if (centre < goal - SteerStep / 2)
                Form1->DoKeyDown(VK_RIGHT, ssNone);
            else if (centre > goal + SteerStep / 2)
                Form1->DoKeyDown(VK_LEFT, ssNone);
        }
        Form1->Timer1->Tick();
    }

private:
    std::function<int()> target_;
};

// Runs each test once per drill, the parameter being both the mode and the index in the start
// window's radio group.
class WholeGame : public GameFixture, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Installed after the base's own set-up, so that the game draws from the embedded lists.
        InstallResources(EmbeddedResources());
        // Looks at the timer at the moment a box comes up, as its state after the game would not
        // tell whether it ran behind one.
        backend.onMessage = [this](const std::string&) {
            if (Form1->Timer1->Enabled())
                ++boxesWithTimerRunning;
        };
    }

    // Starts a game from the start window, as "Commencer" does, and plays it to its end.
    void Play(int mode, std::function<int()> target)
    {
        // The driver has to be in place before the click, which returns only when the game is
        // over.
        backend.driver = Pilot(std::move(target));
        Form2->RadioGroup1->SetItemIndex(mode);
        Form2->Button1->Click();
    }

    int boxesWithTimerRunning = 0;
};

std::vector<std::string> Repeated(const std::string& text, int times)
{
    return std::vector<std::string>(static_cast<std::size_t>(times), text);
}

TEST_P(WholeGame, steeringEveryWordIntoItsBasketScoresTwentyOutOfTwenty)
{
    backend.timeOfDay = 40'000'000u + static_cast<unsigned>(GetParam());
    Play(GetParam(), [] { return Game.AnswerIndex; });

    auto expected = Repeated("Juste !", QuestionsPerGame);
    expected.push_back("Fini !\nScore final : 20/20");
    EXPECT_EQ(backend.Messages(), expected);
    EXPECT_EQ(backend.Beeps(), std::vector<unsigned>(QuestionsPerGame, MB_ICONASTERISK));
    EXPECT_EQ(Game.Score, 20);
    EXPECT_EQ(Form1->ModalResult(), mrOk);
    EXPECT_FALSE(Form1->Visible()) << "back on the start window";
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(boxesWithTimerRunning, 0);
    EXPECT_EQ(Form2->RadioGroup1->ItemIndex(), GetParam()) << "the choice stays for the next game";
}

TEST_P(WholeGame, aWordLeftToFallMeetsWhateverStandsBelowTheMiddle)
{
    // Without steering, the column's centre stays where it starts; the basket under it, if any,
    // judges every word.
    std::vector<std::string> expected;
    // A top of 0 marks the first step of a question. The verdict is noted before that step's tick
    // moves the word down, hence once per question.
    backend.driver = [&](TForm& form) {
        if (Form1->Label6->Top() == 0) {
            const int centre = Form1->Label6->Left() + Form1->Label6->Width() / 2;
            int under = 0;
            // Going down without stopping leaves the lowest slot that fits. The bounds are strict:
            // for a basket at 100 and 200 wide, centres 101 to 299 are inside, while 100 and 300
            // are misses.
            for (int slot = Game.CategoryCount; slot >= 1; --slot) {
                const TImage& b = Basket(*Form1, slot);
                if (b.Left() < centre && centre < b.Left() + b.Width())
                    under = slot;
            }
            // Built now, while Game still holds this question's word and answer.
            expected.push_back(under == 0       ? "Rat\xE9 !"
                    : under == Game.AnswerIndex ? "Juste !"
                                                : WrongAnswerMessage(Game));
        }
        Pilot([] { return 0; })(form);
    };
    backend.timeOfDay = 12'345u;
    Form2->RadioGroup1->SetItemIndex(GetParam());
    Form2->Button1->Click();

    ASSERT_EQ(expected.size(), 20u);
    auto messages = backend.Messages();
    ASSERT_EQ(messages.size(), 21u);
    const int score = static_cast<int>(std::count(expected.begin(), expected.end(), "Juste !"));
    EXPECT_EQ(messages.back(), "Fini !\nScore final : " + IntToStr(score) + "/20");
    // With the final score taken off, the twenty verdicts can be compared one for one.
    messages.pop_back();
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(boxesWithTimerRunning, 0);
}

TEST_P(WholeGame, aWrongBasketEveryTimeNamesEachWordsOwnCategory)
{
    // Expected endings of the message, by slot.
    const std::map<int, std::vector<std::string>> endings = {
        {WordTypes,
            {"un nom !", "un verbe !", "un adjectif qualificatif !", "un adverbe !",
                "une conjonction !"}},
        {NounGender, {" masculin !", " f\xE9minin !"}},
        {VerbGroups, {"du 1er groupe !", "du 2\xE8me groupe !", "du 3\xE8me groupe !"}},
    };
    const auto& ending = endings.at(GetParam());
    std::set<int> seen;
    // One game may not ask every category, so further seeds are played until each has come up, ten
    // at most.
    for (unsigned seed = 1; seed <= 10 && seen.size() < ending.size(); ++seed) {
        // Messages and beeps are compared game by game, so those of the previous seed must go.
        backend.ClearEvents();
        backend.timeOfDay = seed * 1000;
        std::vector<std::string> expected;
        backend.driver = [&](TForm& form) {
            if (Form1->Label6->Top() == 0) {
                seen.insert(Game.AnswerIndex);
                // Slots count from 1 and the endings from 0: answer 2 of WordTypes takes
                // endings[1], "un verbe !".
                expected.push_back("Faux !\n\n \" " + Game.CurrentWord + " \" est "
                    + ending[static_cast<std::size_t>(Game.AnswerIndex - 1)]);
            }
            // The next basket along, wrapping round: of five, answer 2 aims at 3 and answer 5 at
            // 1. With two categories or more it is never the right one.
            Pilot([] { return Game.AnswerIndex % Game.CategoryCount + 1; })(form);
        };
        Form2->RadioGroup1->SetItemIndex(GetParam());
        Form2->Button1->Click();
        expected.push_back("Fini !\nScore final : 0/20");
        EXPECT_EQ(backend.Messages(), expected) << "seed " << seed;
        EXPECT_EQ(backend.Beeps(), std::vector<unsigned>(QuestionsPerGame, MB_ICONHAND));
    }
    EXPECT_EQ(seen.size(), ending.size()) << "every category came up";
}

INSTANTIATE_TEST_SUITE_P(EachDrill, WholeGame, testing::Values(WordTypes, NounGender, VerbGroups),
    [](const testing::TestParamInfo<int>& info) {
        // GoogleTest accepts only letters, digits and underscores here, and the names must differ.
        return std::string(info.param == WordTypes ? "WordTypes"
                : info.param == NounGender         ? "NounGender"
                                                   : "VerbGroups");
    });

} // namespace
