// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program under a long run of random events from a fixed seed, with the real content:
// timer ticks, arrow and other keys, the rules window opened and closed, the game window closed
// in mid-game, new games in every drill from the start window. After every event the run checks
// what no sequence of events may break: the counters stay in range, the word never falls while a
// box or the rules are up, each finished game ends with one final box and abandoned ones with
// none, every judged word has its sound and its box.
#include "content/EmbeddedResources.h"
#include "content/Modes.h"
#include "game/WindowControls.h"
#include "platform/headless/HeadlessBackend.h"
#include "windows/Program.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <array>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <set>
#include <stdexcept>

using headless::HeadlessBackend;

namespace
{

constexpr std::uint32_t Seed = 20'240'611;
constexpr int Games = 240;

const std::string FinalBoxStart = "Fini !\n";

// The first rule broken, with the event that broke it.
class Violation : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What one game window did between opening and closing.
struct GameRecord {
    int mode = -1;
    bool abandoned = false; // the soak closed it from its title bar
    int judged = 0; // "Juste !", "Faux !" and "Raté !" boxes
    int right = 0;
    int beeps = 0;
    int finalBoxes = 0;
    bool boxAfterFinal = false;
};

class Soak
{
public:
    explicit Soak(HeadlessBackend& backend)
        : backend_(backend)
        , random_(Seed)
    {
        backend_.onMessage = [this](const std::string& text) { OnMessage(text); };
        backend_.driver = [this](TForm& form) { Step(form); };
    }

    long events = 0;
    std::vector<GameRecord> games;
    int rulesOpened = 0;
    int refusedStarts = 0;
    std::set<std::string> outcomesSeen;

private:
    enum Action { Tick, Down, Left, Right, TowardsTarget, OtherKey, Rules, CloseWindow };

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw Violation("event " + std::to_string(events) + ", game " + std::to_string(games.size())
            + ": " + what);
    }
    void Expect(bool rule, const char* what) const
    {
        if (!rule)
            Fail(what);
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    void Step(TForm& form)
    {
        if (&form == Form2)
            OnStartWindow();
        else if (&form == Form1)
            OnGameWindow();
        else if (&form == Form3)
            OnRulesWindow();
        else
            Fail("a driver step for an unknown window " + form.Name());
    }

    void OnStartWindow()
    {
        Expect(!Form1->Visible(), "the game window is hidden on the start window");
        Expect(!Form1->Timer1->Enabled(), "the game timer is stopped on the start window");
        if (static_cast<int>(games.size()) == Games) {
            Form2->Close();
            return;
        }
        ++events;
        if (Uniform(0, 9) == 0) {
            // A start with nothing chosen is refused with a box, and no game window opens.
            Form2->RadioGroup1->SetItemIndex(-1);
            const auto boxesBefore = backend_.Messages().size();
            Form2->Button1->Click();
            Expect(backend_.Messages().size() == boxesBefore + 1, "a refused start shows one box");
            Expect(!Form1->Visible(), "a refused start opens no game window");
            ++refusedStarts;
            return;
        }
        // Every drill, round after round, so that each one is played many times.
        const int mode = static_cast<int>(games.size() % RevisionModes().size());
        backend_.timeOfDay = static_cast<unsigned>(Uniform(0, 86'399'999));
        games.push_back({mode});
        question_ = -1;
        Form2->RadioGroup1->SetItemIndex(mode);
        Form2->Button1->Click();
        CheckFinishedGame();
    }

    void CheckFinishedGame() const
    {
        const GameRecord& game = games.back();
        Expect(!Form1->Visible(), "the game window closed");
        Expect(!Form1->Timer1->Enabled(), "a closed game window leaves its timer stopped");
        if (game.abandoned) {
            Expect(Form1->ModalResult() == mrCancel, "an abandoned game closes with mrCancel");
            Expect(game.finalBoxes == 0, "an abandoned game shows no final box");
            return;
        }
        Expect(Form1->ModalResult() == mrOk, "a finished game closes with mrOk");
        Expect(game.finalBoxes == 1, "a finished game shows exactly one final box");
        Expect(!game.boxAfterFinal, "nothing is shown after the final box");
        Expect(game.judged == QuestionsPerGame, "a finished game judged twenty words");
        Expect(Game.Score == game.right, "the score counts the right answers");
    }

    void OnGameWindow()
    {
        Expect(Form1->Timer1->Enabled(), "the word is falling whenever the game window waits");
        if (Form1->Label6->Top() == 0 && Game.QuestionNumber != question_) {
            // A new word: pick where the steering events push it this time.
            question_ = Game.QuestionNumber;
            target_ = Uniform(0, Game.CategoryCount);
            if (target_ == 0)
                target_ = Game.AnswerIndex;
        }

        static const std::array<double, 8> weights = {500, 150, 60, 60, 120, 40, 2, 0.05};
        std::discrete_distribution<int> pick(weights.begin(), weights.end());
        ++events;
        switch (static_cast<Action>(pick(random_))) {
        case Tick:
            Form1->Timer1->Tick();
            break;
        case Down:
            Form1->DoKeyDown(VK_DOWN, ssNone);
            break;
        case Left:
            Form1->DoKeyDown(VK_LEFT, ssNone);
            break;
        case Right:
            Form1->DoKeyDown(VK_RIGHT, ssNone);
            break;
        case TowardsTarget: {
            const TImage& basket = Basket(*Form1, target_);
            const int goal = basket.Left() + basket.Width() / 2;
            const int centre = Form1->Label6->Left() + Form1->Label6->Width() / 2;
            Form1->DoKeyDown(centre < goal ? VK_RIGHT : VK_LEFT, ssNone);
            break;
        }
        case OtherKey: {
            static constexpr std::array<Word, 8> keys
                = {VK_UP, VK_RETURN, VK_ESCAPE, VK_SPACE, 'A', 'Q', '0', 0xFF};
            const int top = Form1->Label6->Top();
            const int left = Form1->Label6->Left();
            Form1->DoKeyDown(keys[static_cast<std::size_t>(Uniform(0, keys.size() - 1))],
                static_cast<unsigned>(Uniform(0, 7)));
            Expect(Form1->Label6->Top() == top && Form1->Label6->Left() == left,
                "a key other than the three arrows leaves the word where it is");
            break;
        }
        case Rules:
            ++rulesOpened;
            wordAtRules_ = {Form1->Label6->Left(), Form1->Label6->Top()};
            Form1->Label10->Click();
            Expect(!Form3->Visible(), "the rules window closed");
            Expect(Form1->Timer1->Enabled(), "closing the rules starts the word again");
            Expect(Form1->Label6->Left() == wordAtRules_.left
                    && Form1->Label6->Top() == wordAtRules_.top,
                "the word waits where it stood while the rules are up");
            break;
        case CloseWindow:
            games.back().abandoned = true;
            Form1->Close();
            break;
        }
        CheckCounters();
    }

    void OnRulesWindow()
    {
        ++events;
        Expect(Screen.ActiveForm() == Form3, "the rules window is on top");
        Expect(!Form1->Timer1->Enabled(), "the game timer is stopped while the rules are up");
        if (Uniform(0, 2) == 0) {
            Form3->Button1->Click();
            return;
        }
        // The game window's timer firing now, as a late tick would, moves nothing.
        Form1->Timer1->Tick();
        Expect(Form1->Label6->Top() == wordAtRules_.top, "no tick moves the word under the rules");
    }

    void CheckCounters() const
    {
        const GameRecord& game = games.back();
        Expect(0 <= Game.Score && Game.Score <= Game.QuestionNumber
                && Game.QuestionNumber <= QuestionsPerGame,
            "0 <= Score <= QuestionNumber <= 20");
        if (Form1->ModalResult() == mrOk)
            Expect(game.finalBoxes == 1, "the game window closes with mrOk only after a final box");
        else if (Form1->ModalResult() == mrNone)
            Expect(game.judged == Game.QuestionNumber - 1, "every word before this one was judged");
        Expect(Game.Score == game.right, "the score counts the right answers");
        Expect(game.beeps == game.judged, "every judged word has its sound");
    }

    void OnMessage(const std::string& text)
    {
        Expect(!Form1->Timer1->Enabled(), "the game timer is stopped while a box is up");
        if (games.empty() || !Form1->Visible())
            return; // the refused start's box, checked where it is shown
        GameRecord& game = games.back();
        if (game.finalBoxes > 0)
            game.boxAfterFinal = true;

        // The box is the last event recorded; its sound, if any, comes just before it.
        const auto& log = backend_.events;
        const bool beeped
            = log.size() >= 2 && log[log.size() - 2].kind == HeadlessBackend::Event::Beep;
        const unsigned beep = beeped ? log[log.size() - 2].beep : 0;
        if (text == "Juste !") {
            Expect(beep == MB_ICONASTERISK, "a right answer sounds the asterisk");
            ++game.right;
        } else if (text == "Rat\xE9 !"
            || text.starts_with("Faux !\n\n \" " + Game.CurrentWord + " \" est ")) {
            Expect(beep == MB_ICONHAND, "a wrong or missed word sounds the hand");
        } else if (text.starts_with(FinalBoxStart)) {
            Expect(text == FinalBoxStart + "Score final : " + IntToStr(Game.Score) + "/20",
                "the final box gives the final score");
            Expect(
                Game.QuestionNumber == QuestionsPerGame, "the final box comes after question 20");
            Expect(Form1->ModalResult() == mrNone, "the final box comes before the window closes");
            ++game.finalBoxes;
            return;
        } else {
            Fail("an unexpected box: " + text);
        }
        outcomesSeen.insert(text.substr(0, 4));
        ++game.judged;
        if (beeped)
            ++game.beeps;
    }

    HeadlessBackend& backend_;
    std::mt19937 random_;
    int question_ = -1;
    int target_ = 1;
    struct {
        int left = 0;
        int top = 0;
    } wordAtRules_; // where the word stood when the rules opened
};

TEST(Soak, randomEventsOverManyGamesBreakNoRuleOfThePlay)
{
    HeadlessBackend backend;
    backend.screen = {1024, 768};
    InstallResources(EmbeddedResources());
    Soak soak(backend);
    try {
        RunProgram();
    } catch (const Violation& v) {
        Application.DestroyForms();
        FAIL() << v.what();
    }
    InstallResources({});

    // The run covers what it claims to: finished and abandoned games in every drill, the rules,
    // refused starts, and right, wrong and missed words.
    std::set<std::pair<int, bool>> kinds;
    int abandoned = 0;
    for (const GameRecord& game : soak.games) {
        kinds.insert({game.mode, game.abandoned});
        abandoned += game.abandoned ? 1 : 0;
    }
    EXPECT_EQ(soak.games.size(), static_cast<std::size_t>(Games));
    EXPECT_EQ(kinds.size(), 2 * RevisionModes().size()) << "finished and abandoned, every drill";
    EXPECT_GT(soak.rulesOpened, 0);
    EXPECT_GT(soak.refusedStarts, 0);
    EXPECT_EQ(soak.outcomesSeen, (std::set<std::string> {"Just", "Faux", "Rat\xE9"}));
    std::cout << "soak: " << soak.events << " events, " << soak.games.size() << " games ("
              << abandoned << " abandoned), rules opened " << soak.rulesOpened << " times, "
              << soak.refusedStarts << " refused starts\n";
}

} // namespace
