// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows on the Qt backend, driven with real mouse clicks and key presses.
#include "content/EmbeddedResources.h"
#include "content/Modes.h"
#include "game/WindowControls.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtConvert.h"
#include "windows/Palette.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace qt;

namespace
{

// Waits, inside whatever event loop is running, until `ready` holds, then runs `step`.
void When(std::function<bool()> ready, std::function<void()> step)
{
    // Each poll is a single-shot timer that arms the next one through When, so both callables are
    // captured by value: the caller has long returned by then. The first check comes 10 ms after
    // the call, never at once, and there is no limit on the tries. If `ready` never holds, the
    // watchdog of the fixture below is what ends the wait.
    QTimer::singleShot(10, [ready, step] {
        if (ready())
            step();
        else
            When(ready, step);
    });
}

QWidget* WidgetOf(const TControl& control)
{
    return QtBackend::WidgetOf(control);
}

// Both halves are needed. A form with a message box above it is still visible, but the box is then
// the active modal widget and the answer is false.
bool Showing(const TForm* form)
{
    return form->Visible() && QApplication::activeModalWidget() == WidgetOf(*form);
}

void ClickOn(const TControl& control)
{
    QTest::mouseClick(WidgetOf(control), Qt::LeftButton);
}

// The text of the message box on top, or "" when there is none.
QString MessageText()
{
    // With no modal widget the cast is given null and returns null, so the one test below covers
    // both "nothing is open" and "what is open is no QDialog".
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box)
        return {};
    QString text;
    // The box's labels are joined with nothing between them. A label that shows only a picture has
    // an empty text and adds nothing.
    for (const QLabel* label : box->findChildren<QLabel*>())
        text += label->text();
    return text;
}

bool MessageUp()
{
    return qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr;
}

// Each test gets its own three windows, with only the start window shown. A game, the rules and a
// message box each run a nested event loop inside the click or key press that opens them, so a
// test must schedule with When what is to happen in such a window before it opens it.
class Windows : public testing::Test
{
protected:
    Windows()
    {
        InstallResources(EmbeddedResources());
        Application.SetTitle("Brozets");
        // Form2 is created first, and it is the form the tests expect Application.MainForm() to
        // return.
        Application.CreateForm(Form2);
        Application.CreateForm(Form1);
        Application.CreateForm(Form3);
        Form2->Show();
        // A window a test fails to close would hang the run: fail and close it instead.
        watchdog_.setSingleShot(true);
        // The timer fires only while some event loop runs, which is just the case where a
        // forgotten window blocks the test. ADD_FAILURE does not stop the test, so the closing
        // below still happens.
        QObject::connect(&watchdog_, &QTimer::timeout, &watchdog_, [this] {
            ADD_FAILURE() << "a window was left open";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            // Closing one window ends only the innermost loop. Another may be open beneath it, so
            // the timer comes round again after a second and closes the next.
            watchdog_.start(1000);
        });
        // Ten seconds is the allowance for the whole test, not for each window.
        watchdog_.start(10000);
    }

    ~Windows() override
    {
        // The forms, the game state and the chosen drill are globals that outlive the fixture.
        // They are cleared here so that the next test does not start with a half-played game.
        Application.DestroyForms();
        Game = GameState {};
        RevisionMode = WordTypes;
    }

    // Clicks "Commencer" on the start window; `play` runs once the game window is up and must
    // end it. Returns when the start window is back.
    void StartGame(int item, std::function<void()> play)
    {
        // `item` counts from 0 in the order findChildren returns the buttons; the first test
        // checks that this is the order of the captions.
        const auto buttons = WidgetOf(*Form2->RadioGroup1)->findChildren<QRadioButton*>();
        QTest::mouseClick(buttons.at(item), Qt::LeftButton);
        // This must come before the click: ClickOn does not return until the game window has
        // closed, so anything scheduled after it would come too late. For the same reason `play`
        // may capture the test's locals by reference.
        When([] { return Showing(Form1); }, std::move(play));
        ClickOn(*Form2->Button1);
    }

    QTimer watchdog_;
};

TEST_F(Windows, theStartWindowOpensAsDesigned)
{
    EXPECT_EQ(WidgetOf(*Form2)->windowTitle(), "-- Brozets --");
    EXPECT_EQ(Form2->ClientWidth(), 688);
    EXPECT_EQ(Form2->ClientHeight(), 446);
    EXPECT_EQ(Form2->Color(), BackgroundColour);
    EXPECT_EQ(Application.MainForm(), Form2);

    const auto buttons = WidgetOf(*Form2->RadioGroup1)->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->text(), "Types de mots");
    // The space at the end is part of the caption and is compared like any other character.
    EXPECT_EQ(buttons[1]->text(), "Genre des noms ");
    EXPECT_EQ(buttons[2]->text(), "Groupe des verbes");
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_EQ(Form2->RadioGroup1->ItemIndex(), 0);

    // geometry() is relative to the button's parent widget, so the place the desktop gives the
    // window does not matter.
    EXPECT_EQ(WidgetOf(*Form2->Button1)->geometry(), QRect(488, 360, 145, 49));
    EXPECT_EQ(Form2->Image1->Width(), 200);
    EXPECT_EQ(Form2->Image1->Height(), 181);
}

TEST_F(Windows, commencerWithNothingChosenAsksToChooseFirst)
{
    // An index of -1 means that no item is chosen; the window itself opens with item 0 checked.
    Form2->RadioGroup1->SetItemIndex(-1);
    QString text;
    // The box blocks the click below until it is closed, so its text has to be read and Return
    // pressed from inside its own loop.
    When(MessageUp, [&] {
        text = MessageText();
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
    });
    ClickOn(*Form2->Button1);
    EXPECT_EQ(text, QString::fromUtf8("Tu dois choir quoi réviser avant de jouer !"));
    EXPECT_FALSE(Form1->Visible()) << "no game starts";
}

TEST_F(Windows, eachDrillShowsItsBasketsAndTheArrowKeysSteer)
{
    // Row n belongs to radio item n, and its length is the number of baskets in that drill. Of the
    // five slots 0, 3 and 2 must therefore be hidden.
    const std::vector<std::vector<QString>> captions = {
        {"Nom", "Verbe", "Adjectif qualificatif", "Adverbe", "Conjonction"},
        {"Masculin", QString::fromUtf8("Féminin")},
        {"1er groupe", QString::fromUtf8("2ème groupe"), QString::fromUtf8("3ème groupe")},
    };
    for (int item = 0; item < 3; ++item) {
        std::vector<QString> shown;
        int hidden = 0;
        int moved = 0;
        bool counterShown = false;
        StartGame(item, [&] {
            for (int slot = 1; slot <= 5; ++slot) {
                const TLabel& caption = BasketCaption(*Form1, slot);
                const bool basketShown = WidgetOf(Basket(*Form1, slot))->isVisible();
                const bool captionShown = WidgetOf(caption)->isVisible();
                // A slot where only the basket or only its caption is visible counts as neither
                // shown nor hidden, so the sums checked below no longer add up and the test fails.
                if (basketShown && captionShown)
                    shown.push_back(ToQString(caption.Caption()));
                else if (!basketShown && !captionShown)
                    ++hidden;
            }
            // The caption holds the degree sign as the single byte B0. The literal is split after
            // it because a hex escape takes in every hex digit that follows, and the 1 would
            // become part of it.
            counterShown = WidgetOf(*Form1->Label7)->isVisible()
                && Form1->Label7->Caption()
                    == "Question n\xB0"
                       "1";
            // Two steps right and one left leave one step right, 10 pixels: the keys must work
            // both ways for the sum to come out.
            const int left = Form1->Label6->Left();
            QTest::keyClick(WidgetOf(*Form1), Qt::Key_Right);
            QTest::keyClick(WidgetOf(*Form1), Qt::Key_Right);
            QTest::keyClick(WidgetOf(*Form1), Qt::Key_Left);
            moved = Form1->Label6->Left() - left;
            // Closing the window ends the loop that StartGame is waiting in. The results are kept
            // in locals and checked after that.
            WidgetOf(*Form1)->close();
        });
        EXPECT_EQ(shown, captions[static_cast<std::size_t>(item)]) << "drill " << item;
        EXPECT_EQ(hidden, 5 - static_cast<int>(captions[static_cast<std::size_t>(item)].size()));
        EXPECT_TRUE(counterShown);
        EXPECT_EQ(moved, 10);
        EXPECT_EQ(RevisionMode, item);
    }
}

TEST_F(Windows, theRulesPauseTheWordAndOkResumesItWhereItStood)
{
    // The checks on these lists run after the game has ended; the lambdas only collect.
    std::vector<std::pair<int, int>> heights; // before the rules, after them
    std::vector<bool> pausedWhileOpen;
    std::vector<std::string> rulesText;
    // A std::function held in a variable, so that the lambda can call itself by name. `times`
    // counts down from 3 to 1; opening the rules several times in one game would show a drift that
    // a single round might hide.
    std::function<void(int)> openRules = [&](int times) {
        const int before = Form1->Label6->Top();
        When([] { return Showing(Form3); },
            [&, before, times] {
                rulesText = Form3->Memo1->Lines();
                pausedWhileOpen.push_back(!Form1->Timer1->Enabled());
                // qWait keeps handling events, so a timer left running would tick here and move
                // the word.
                QTest::qWait(100); // several ticks' worth
                const int during = Form1->Label6->Top();
                ClickOn(*Form3->Button1);
                heights.push_back({before, during});
                // The next round is put off by 50 ms so that it starts from the game's loop. The
                // click on Label10 below returns first, and its two checks run before the rules
                // open again.
                if (times > 1)
                    QTimer::singleShot(50, [&, times] { openRules(times - 1); });
                else
                    QTimer::singleShot(50, [] { WidgetOf(*Form1)->close(); });
            });
        ClickOn(*Form1->Label10);
        EXPECT_TRUE(Form1->Timer1->Enabled()) << "the word falls again";
        // No event loop runs between the rules closing and this line, so no tick can have moved
        // the word yet.
        EXPECT_EQ(Form1->Label6->Top(), before) << "from where it stood";
    };
    StartGame(0, [&] { openRules(3); });

    // Without this the loop below would pass on an empty list.
    ASSERT_EQ(heights.size(), 3u);
    for (const auto& [before, during] : heights)
        EXPECT_EQ(during, before);
    EXPECT_EQ(pausedWhileOpen, (std::vector<bool> {true, true, true}));
    EXPECT_EQ(rulesText, RulesText());
    EXPECT_EQ(Form3->Memo1->Color(), BackgroundColour);
}

TEST_F(Windows, closingTheGameMidwayReturnsQuietlyAndTheNextGameStartsAfresh)
{
    bool messageSeen = false;
    StartGame(0, [&] {
        // Gives the word time to fall, so that the game is closed midway and not at its first
        // moment.
        QTest::qWait(50);
        WidgetOf(*Form1)->close();
        messageSeen = MessageUp();
    });
    EXPECT_FALSE(messageSeen);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_TRUE(Form2->Visible());

    // Apart from the score, the starting values differ from the expected ones, so the checks fail
    // if `play` never runs.
    int question = 0, score = 0, count = 0;
    bool third = true;
    StartGame(1, [&] {
        question = Game.QuestionNumber;
        score = Game.Score;
        count = Game.CategoryCount;
        // The second game has two baskets after a first with five, so a third picture left showing
        // would come from the earlier game.
        third = WidgetOf(*Form1->Image3)->isVisible();
        WidgetOf(*Form1)->close();
    });
    EXPECT_EQ(question, 1);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(third);
}

TEST_F(Windows, aWrongAnswerBoxStandsAboveTheGameAndEnterClosesIt)
{
    QString text;
    QWidget* parent = nullptr;
    StartGame(0, [&] {
        // Drop the word at once into a basket of another category.
        const int wrong = Game.AnswerIndex % Game.CategoryCount + 1;
        // The slot after the right one, going round at the end: with five categories, answer 2
        // gives 3 and answer 5 gives 5 % 5 + 1 = 1.
        const TImage& basket = Basket(*Form1, wrong);
        // Puts the middle of the word over the middle of the basket. With a basket at 100 that is
        // 60 wide and a word 40 wide, Left becomes 100 + 30 - 20 = 110, and both middles lie at
        // 130.
        Form1->Label6->SetLeft(basket.Left() + basket.Width() / 2 - Form1->Label6->Width() / 2);
        Form1->Label6->SetTop(Form1->ClientHeight() - 81);
        When(MessageUp, [&] {
            text = MessageText();
            // The parent can only be asked for while the box is open; afterwards the pointer is
            // compared, not followed.
            parent = QApplication::activeModalWidget()->parentWidget();
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
            // The game is closed only once the box has gone and question 2 has begun, which also
            // shows that Enter let the game go on.
            When([] { return !MessageUp() && Game.QuestionNumber == 2; },
                [] { WidgetOf(*Form1)->close(); });
        });
    });
    EXPECT_TRUE(text.startsWith("Faux !\n\n \" ")) << text.toStdString();
    EXPECT_EQ(parent, WidgetOf(*Form1)) << "the box belongs to the game window";
}

TEST_F(Windows, f1OpensTheRulesAsTheLinkDoesAndTheWordWaitsForThem)
{
    // If the rules never open, `during` stays -1 and cannot match the word's real position.
    int before = -1, during = -1, after = -1;
    bool paused = false, shown = false, fallingAgain = false;
    StartGame(0, [&] {
        QTest::qWait(50);
        before = Form1->Label6->Top();
        When([] { return Showing(Form3); },
            [&] {
                shown = true;
                paused = !Form1->Timer1->Enabled();
                QTest::qWait(100); // several ticks' worth
                during = Form1->Label6->Top();
                ClickOn(*Form3->Button1);
            });
        // The key runs the rules window's own event loop; it returns once they are closed.
        QTest::keyClick(WidgetOf(*Form1), Qt::Key_F1);
        // Read as soon as the key press returns, before another tick can be handled.
        after = Form1->Label6->Top();
        fallingAgain = Form1->Timer1->Enabled();
        WidgetOf(*Form1)->close();
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(paused);
    EXPECT_EQ(during, before) << "the word stood still";
    EXPECT_EQ(after, before) << "and falls again from where it stood";
    EXPECT_TRUE(fallingAgain);
}

} // namespace
