// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contract.h"

#include "platform/NarrowScreens.h"
#include "platform/TimerSchedule.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <memory>

Word CodeOf(Key key)
{
    switch (key) {
    case Key::Left:
        return VK_LEFT;
    case Key::Up:
        return VK_UP;
    case Key::Right:
        return VK_RIGHT;
    case Key::Down:
        return VK_DOWN;
    case Key::Enter:
        return VK_RETURN;
    case Key::Escape:
        return VK_ESCAPE;
    case Key::Tab:
        return 0x09;
    case Key::F1:
        return VK_F1;
    }
    return 0;
}

const char* NameOf(Key key)
{
    static const char* const names[]
        = {"Left", "Up", "Right", "Down", "Enter", "Escape", "Tab", "F1"};
    return names[static_cast<int>(key)];
}

namespace
{

using Clock = TimerSchedule::Clock;
using std::chrono::nanoseconds;

// A desktop's timer may fire a hair before its due time, its clock and ours rounding apart.
constexpr nanoseconds ClockSlack = std::chrono::milliseconds(2);

// A plain window, as the game's are: single border, a caption of its own, centred.
void Design(TForm& form, const char* caption, int width = 320, int height = 200)
{
    form.SetCaption(caption);
    form.SetBorderStyle(TBorderStyle::bsSingle);
    form.SetBorderIcons(biSystemMenu | biMinimize);
    form.SetPosition(TPosition::poScreenCenter);
    form.SetClientWidth(width);
    form.SetClientHeight(height);
}

// The game window's keys: with no control to take the keyboard, every key is the form's.
void KeysReachTheForm(Player& player, Outcome& outcome)
{
    const Key keys[]
        = {Key::Left, Key::Up, Key::Right, Key::Down, Key::Enter, Key::Escape, Key::Tab, Key::F1};
    TForm form(nullptr);
    Design(form, "Touches");
    auto* label = new TLabel(&form);
    label->SetCaption("abattre");
    std::vector<Word> codes;
    std::vector<unsigned> shifts;
    form.OnKeyDown = [&](TObject*, Word& key, unsigned shift) {
        codes.push_back(key);
        shifts.push_back(shift);
        if (key == VK_F1)
            form.SetModalResult(mrOk);
    };
    player.WhenUp([&] {
        for (Key key : keys)
            player.Press(key);
    });
    const int result = form.ShowModal();
    std::vector<Word> wanted;
    for (Key key : keys)
        wanted.push_back(CodeOf(key));
    outcome.ExpectEq(codes, wanted, "the keys OnKeyDown received, in order");
    outcome.Expect(
        std::all_of(shifts.begin(), shifts.end(), [](unsigned s) { return s == ssNone; }),
        "no shift state came with plain keys");
    outcome.ExpectEq(result, mrOk, "ShowModal's result once F1's handler set mrOk");
}

// ShowModal runs until the modal result is set, by a handler or by the close box (mrCancel);
// OnShow runs while the window is still hidden and OnClose while it is still shown. The same form
// twice in a row, as the rules window is opened again and again.
void ModalLoop(Player& player, Outcome& outcome)
{
    struct Case {
        const char* name;
        bool closeBox;
        int result;
    };
    const Case cases[] = {
        {"a key handler sets mrOk", false, mrOk},
        {"the close box", true, mrCancel},
        {"a key handler sets mrOk again", false, mrOk},
    };
    TForm form(nullptr);
    Design(form, "Fen\xEAtre modale");
    form.OnKeyDown = [&](TObject*, Word& key, unsigned) {
        if (key == VK_DOWN)
            form.SetModalResult(mrOk);
    };
    for (const Case& c : cases) {
        std::vector<std::string> steps;
        form.OnShow = [&](TObject*) {
            steps.push_back(player.Shown(form) ? "show, on the screen" : "show, hidden");
        };
        form.OnClose = [&](TObject*, TCloseAction& action) {
            steps.push_back(player.Shown(form) ? "close, on the screen" : "close, hidden");
            outcome.Expect(
                action == TCloseAction::caHide, std::string(c.name) + ": OnClose offers caHide");
        };
        player.WhenUp([&] {
            steps.push_back("up");
            if (c.closeBox)
                player.CloseBox(form);
            else
                player.Press(Key::Down);
        });
        const int result = form.ShowModal();
        outcome.ExpectEq(result, c.result, std::string(c.name) + ": ShowModal's result");
        outcome.ExpectEq(steps,
            std::vector<std::string> {"show, hidden", "up", "close, on the screen"},
            std::string(c.name) + ": the order of OnShow, the window up, and OnClose");
        outcome.Expect(!player.Shown(form),
            std::string(c.name) + ": the window is gone once ShowModal returns");
        outcome.ExpectEq(
            form.ModalResult(), c.result, std::string(c.name) + ": ModalResult afterwards");
    }
}

// A message box blocks the handler that shows it until the player dismisses it with Enter, Escape
// or "OK"; the keys it takes never reach the form beneath, which has the keyboard again after.
void MessageBoxes(Player& player, Outcome& outcome)
{
    struct Case {
        const char* name;
        std::function<void()> dismiss;
    };
    const Case cases[] = {
        {"Enter", [&] { player.Press(Key::Enter); }},
        {"Escape", [&] { player.Press(Key::Escape); }},
        {"OK", [&] { player.ClickOk(); }},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("dismissed with ") + c.name;
        TForm form(nullptr);
        Design(form, "Sous la bo\xEEte", 400, 300);
        std::vector<Word> beneath;
        form.OnKeyDown = [&](TObject*, Word& key, unsigned) {
            beneath.push_back(key);
            if (key == VK_RIGHT)
                form.SetModalResult(mrOk);
        };
        bool boxUp = false;
        bool dismissing = false;
        bool returnedAfter = false;
        bool goneOnReturn = false;
        player.WhenUp([&] {
            player.WhenUp([&] {
                boxUp = player.BoxShown();
                // Keys that do not dismiss it first: the box keeps them.
                player.Press(Key::Tab);
                player.Press(Key::Left);
                dismissing = true;
                c.dismiss();
            });
            ShowMessage("Faux !\nC'\xE9tait un verbe.");
            returnedAfter = dismissing;
            goneOnReturn = !player.BoxShown();
            player.WhenUp([&] { player.Press(Key::Right); });
        });
        const int result = form.ShowModal();
        outcome.Expect(boxUp, name + ": the box was on the screen");
        outcome.Expect(
            returnedAfter, name + ": ShowMessage returned only once the box was dismissed");
        outcome.Expect(goneOnReturn, name + ": the box is gone once ShowMessage returns");
        outcome.ExpectEq(beneath, std::vector<Word> {VK_RIGHT},
            name + ": the keys the form beneath received (after the box, Right)");
        outcome.ExpectEq(result, mrOk, name + ": the form ended by Right's handler");
    }
}

// Once a modal window above it closes, the keys go back to the window beneath, as they do to the
// game window when the rules close.
void KeyboardAfterAModalWindow(Player& player, Outcome& outcome)
{
    TForm game(nullptr);
    Design(game, "Jeu", 480, 320);
    TForm rules(nullptr);
    Design(rules, "R\xE8gles", 240, 160);
    std::vector<Word> gameKeys;
    std::vector<Word> rulesKeys;
    game.OnKeyDown = [&](TObject*, Word& key, unsigned) {
        gameKeys.push_back(key);
        if (key == VK_LEFT)
            game.SetModalResult(mrOk);
    };
    rules.OnKeyDown = [&](TObject*, Word& key, unsigned) { rulesKeys.push_back(key); };
    int rulesResult = mrNone;
    player.WhenUp([&] {
        player.WhenUp([&] {
            player.Press(Key::Down);
            player.CloseBox(rules);
        });
        rulesResult = rules.ShowModal();
        player.WhenUp([&] { player.Press(Key::Left); });
    });
    const int result = game.ShowModal();
    outcome.ExpectEq(rulesKeys, std::vector<Word> {VK_DOWN}, "the keys the window above received");
    outcome.ExpectEq(rulesResult, mrCancel, "the window above closed by its close box");
    outcome.ExpectEq(gameKeys, std::vector<Word> {VK_LEFT}, "the keys the window beneath received");
    outcome.ExpectEq(result, mrOk, "the window beneath ended by Left's handler");
}

// Tab visits the controls that take the keyboard by TabOrder, those without one last, and round;
// Enter presses the button that has the keyboard. Neither reaches the form's OnKeyDown.
void TabOrder(Player& player, Outcome& outcome)
{
    if (!player.Focuses())
        return outcome.Skip("no keyboard focus on this desktop");
    TForm form(nullptr);
    Design(form, "Ordre de tabulation", 360, 240);
    std::vector<std::string> clicked;
    const auto button = [&](const char* caption, int left, int order) {
        auto* made = new TButton(&form);
        made->SetCaption(caption);
        made->SetBounds(left, 40, 80, 30);
        if (order >= 0)
            made->SetTabOrder(order);
        made->OnClick = [&clicked, &form, caption](TObject*) {
            clicked.push_back(caption);
            if (clicked.size() == 4)
                form.SetModalResult(mrOk);
        };
        return made;
    };
    auto* words = new TLabel(&form);
    words->SetCaption("Un label n'est pas un arr\xEAt");
    words->SetBounds(10, 10, 0, 0);
    button("Premier", 10, 1);
    button("Deuxi\xE8me", 100, -1);
    button("Z\xE9ro", 190, 0);
    std::vector<Word> keys;
    form.OnKeyDown = [&](TObject*, Word& key, unsigned) { keys.push_back(key); };
    player.WhenUp([&] {
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                player.Press(Key::Tab);
            player.Press(Key::Enter);
        }
    });
    const int result = form.ShowModal();
    outcome.ExpectEq(clicked,
        std::vector<std::string> {"Z\xE9ro", "Premier", "Deuxi\xE8me", "Z\xE9ro"},
        "the buttons Enter pressed, with Tab between them");
    outcome.ExpectEq(keys, std::vector<Word> {}, "the keys OnKeyDown received");
    outcome.ExpectEq(result, mrOk, "ShowModal's result");
}

// The game timer's ticks land on the steps of 1/64 s, a whole number of steps apart: checked by
// where the ticks fall, never by how fast they come. An interval of 20 ms is two steps.
void TimerGrid(Player& player, Outcome& outcome)
{
    if (!player.Ticks())
        return outcome.Skip("the timers tick only when told on this desktop");
    TForm form(nullptr);
    Design(form, "Minuterie");
    TTimer timer(&form);
    timer.SetEnabled(false);
    timer.SetInterval(20);
    const nanoseconds period = TimerSchedule::Period(20);
    Clock::time_point start;
    std::vector<Clock::time_point> ticks;
    timer.OnTimer = [&](TObject*) {
        ticks.push_back(Clock::now());
        if (ticks.size() == 8) {
            timer.SetEnabled(false);
            form.SetModalResult(mrOk);
        }
    };
    player.WhenUp([&] {
        start = Clock::now();
        timer.SetEnabled(true);
    });
    form.ShowModal();
    outcome.ExpectEq(ticks.size(), std::size_t {8}, "ticks");
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        const auto at = ticks[k] - start;
        // Tick k is on step n >= k of the grid: never before it, whatever came late.
        outcome.Expect(at >= period * static_cast<int>(k + 1) - ClockSlack,
            "tick " + std::to_string(k + 1) + " came "
                + std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(at).count())
                + " us after the start, before step " + std::to_string(2 * (k + 1))
                + " of the grid");
        if (k > 0) {
            outcome.Expect(ticks[k] - ticks[k - 1] >= period / 2 - ClockSlack,
                "ticks " + std::to_string(k) + " and " + std::to_string(k + 1) + " came together");
        }
    }
}

// A tick's handler that stops its timer has no tick after; one that restarts it at another
// interval has its next ticks on the new grid, counted from the restart.
void TimerHandlerStopsOrRestarts(Player& player, Outcome& outcome)
{
    if (!player.Ticks())
        return outcome.Skip("the timers tick only when told on this desktop");
    struct Case {
        const char* name;
        bool restart;
    };
    for (const Case& c : {Case {"stops", false}, Case {"restarts at 100 ms", true}}) {
        const std::string name = std::string("a handler that ") + c.name;
        TForm form(nullptr);
        Design(form, "Minuterie");
        TTimer timer(&form);
        timer.SetEnabled(false);
        timer.SetInterval(20);
        // Another timer to wait on: its ticks after the stop, and never the clock, tell the case
        // to end.
        TTimer other(&form);
        other.SetEnabled(false);
        other.SetInterval(1);
        std::vector<Clock::time_point> ticks;
        Clock::time_point restarted;
        int otherTicks = 0;
        int otherAtStop = -1;
        timer.OnTimer = [&](TObject*) {
            ticks.push_back(Clock::now());
            if (!c.restart && ticks.size() == 3) {
                timer.SetEnabled(false);
                otherAtStop = otherTicks;
            } else if (c.restart && ticks.size() == 2) {
                restarted = Clock::now();
                timer.SetInterval(100);
            } else if (c.restart && ticks.size() == 5) {
                timer.SetEnabled(false);
                form.SetModalResult(mrOk);
            }
        };
        other.OnTimer = [&](TObject*) {
            ++otherTicks;
            // Sixteen steps at least after the stop: five of the stopped timer's periods.
            if (otherAtStop >= 0 && otherTicks >= otherAtStop + 16) {
                other.SetEnabled(false);
                form.SetModalResult(mrOk);
            }
        };
        player.WhenUp([&] {
            timer.SetEnabled(true);
            other.SetEnabled(true);
        });
        form.ShowModal();
        if (!c.restart) {
            outcome.ExpectEq(
                ticks.size(), std::size_t {3}, name + ": ticks, three before it stopped");
            continue;
        }
        outcome.ExpectEq(ticks.size(), std::size_t {5}, name + ": ticks");
        const nanoseconds period = TimerSchedule::Period(100);
        for (std::size_t j = 2; j < ticks.size(); ++j) {
            const auto after = ticks[j] - restarted;
            outcome.Expect(after >= period * static_cast<int>(j - 1) - ClockSlack,
                name + ": tick " + std::to_string(j + 1) + " came "
                    + std::to_string(
                        std::chrono::duration_cast<std::chrono::microseconds>(after).count())
                    + " us after the restart, before its step of the new grid");
        }
    }
}

// The game window: maximized, its outer size set to the screen's in OnShow, laid out there for
// the client size it reports then; once up it reports the client size the desktop shows, or on a
// narrow screen the one it is laid out for there (FitToScreen).
void MaximizedClientSize(Player& player, Outcome& outcome)
{
    TForm form(nullptr);
    Design(form, "Brozets", 688, 446);
    form.SetWindowState(TWindowState::wsMaximized);
    TSize inOnShow;
    bool hiddenInOnShow = false;
    form.OnShow = [&](TObject*) {
        hiddenInOnShow = !player.Shown(form);
        form.SetBounds(form.Left(), form.Top(), Screen.Width(), Screen.Height());
        inOnShow = {form.ClientWidth(), form.ClientHeight()};
    };
    TSize up;
    TSize onDesktop;
    player.WhenUp([&] {
        up = {form.ClientWidth(), form.ClientHeight()};
        onDesktop = player.DesktopClient(form);
        form.SetModalResult(mrOk);
    });
    form.ShowModal();
    const TSize screen {Screen.Width(), Screen.Height()};
    outcome.Expect(hiddenInOnShow, "the window is shown maximized only after OnShow");
    // Where the desktop tells a window's frame only once it is shown, OnShow's is a guess, off by
    // that frame at most.
    outcome.Expect(
        std::abs(inOnShow.Width - up.Width) <= 40 && std::abs(inOnShow.Height - up.Height) <= 40,
        "the client size OnShow laid out for, " + std::to_string(inOnShow.Width) + " x "
            + std::to_string(inOnShow.Height) + ", is about the one shown, "
            + std::to_string(up.Width) + " x " + std::to_string(up.Height));
    // On a screen narrower than the game is laid out for, the window is laid out wider and drawn
    // scaled down to the client area on the screen.
    outcome.ExpectEq(up, FitToScreen(screen.Width, onDesktop).Client,
        "the client size reported, against the one on the screen");
    outcome.Expect(onDesktop.Width <= screen.Width && onDesktop.Height <= screen.Height,
        "the client area fits the screen");
    outcome.Expect(onDesktop.Width > screen.Width * 3 / 4 && onDesktop.Height > screen.Height / 2,
        "the client area is about the screen's");
}

// What the game measures a caption with (the window's canvas, in the window's font) is the width
// an auto-sized label of that font takes, and the width its text is drawn in.
void TextMeasuredForACaption(Player& player, Outcome& outcome)
{
    const TFont fonts[]
        = {{"MS Sans Serif", 11, 0, clBlack}, {"MS Sans Serif", 13, fsBold, clBlack}};
    for (const TFont& font : fonts) {
        const std::string name = std::to_string(font.Height) + (font.Style & fsBold ? " bold" : "");
        TForm form(nullptr);
        Design(form, "Mesure", 400, 120);
        form.SetColor(clWhite);
        form.SetFont(font);
        auto* label = new TLabel(&form);
        label->SetFont(font);
        label->SetColor(clWhite);
        label->SetBounds(20, 30, 0, 0);
        const std::string caption = "Adjectif qualificatif";
        label->SetCaption(caption);
        const int measured = form.Canvas()->TextWidth(caption);
        outcome.ExpectEq(label->Width(), measured, name + ": the label's width against TextWidth");
        outcome.Expect(measured > form.Canvas()->TextWidth("Adjectif"),
            name + ": TextWidth grows with the text");
        std::optional<std::pair<int, int>> ink;
        player.WhenUp([&] {
            ink = player.Ink(*label);
            form.SetModalResult(mrOk);
        });
        form.ShowModal();
        if (!ink)
            continue;
        // A glyph may start a little after its origin, and reach a few pixels past its advance
        // (the bar of an f).
        outcome.Expect(ink->first >= -1 && ink->first <= 3,
            name + ": the text starts at the label's left edge, drawn from column "
                + std::to_string(ink->first));
        outcome.Expect(ink->second <= measured + 3 && ink->second >= measured - 4,
            name + ": the text ends where TextWidth says, " + std::to_string(measured)
                + ", drawn in columns " + std::to_string(ink->first) + " to "
                + std::to_string(ink->second));
    }
}

const std::vector<ContractCase> cases = {
    {"keysReachTheForm", KeysReachTheForm},
    {"modalLoop", ModalLoop},
    {"messageBoxes", MessageBoxes},
    {"keyboardAfterAModalWindow", KeyboardAfterAModalWindow},
    {"tabOrder", TabOrder},
    {"timerGrid", TimerGrid},
    {"timerHandlerStopsOrRestarts", TimerHandlerStopsOrRestarts},
    {"maximizedClientSize", MaximizedClientSize},
    {"textMeasuredForACaption", TextMeasuredForACaption},
};

} // namespace

const std::vector<ContractCase>& ContractCases()
{
    return cases;
}

void RunCase(const ContractCase& contractCase, Player& player, Outcome& outcome)
{
    player.fail = [&outcome](const std::string& why) { outcome.failures.push_back(why); };
    // Fifteen seconds for a case that takes well under one: only a stuck case meets it.
    auto watchdog = std::make_unique<TTimer>(nullptr);
    watchdog->SetInterval(1000);
    int seconds = 0;
    watchdog->OnTimer = [&](TObject*) {
        if (++seconds == 15)
            outcome.failures.push_back("the case did not end by itself: a key or a click was lost");
        if (seconds >= 15)
            player.Rescue();
    };
    contractCase.run(player, outcome);
    watchdog.reset();
    player.Clear();
    player.fail = nullptr;
}
