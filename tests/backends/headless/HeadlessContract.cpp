// SPDX-License-Identifier: GPL-3.0-or-later
// The contract on the headless backend, the tests' own: the player's keys and clicks are played
// by the backend's driver, in the modal loops, and inside the message boxes, which take the keys
// a box takes (Enter and Escape dismiss it). The keyboard's place on a form is the player's own,
// moved and answered as every desktop does (DialogKey), from the form's first Tab stop. Its
// timers tick only when a test says so: those cases do not apply.
#include "platform/headless/HeadlessBackend.h"
#include "tests/backends/GTestContract.h"

#include <deque>
#include <gtest/gtest.h>
#include <variant>

// The backend's classes, in the backend's own namespace.
namespace headless
{
}
using namespace headless;

namespace
{

struct ClickOkAction {
};
struct CloseAction {
    TForm* form;
};
using Action = std::variant<Key, ClickOkAction, CloseAction>;

class HeadlessPlayer final : public Player
{
public:
    std::string Name() const override { return "headless"; }
    bool Ticks() const override { return false; }

    void Install(HeadlessBackend& backend)
    {
        backend.driver = [this](TForm& form) { Turn(&form); };
        backend.onMessage = [this](const std::string&) { Box(); };
    }

    void WhenUp(std::function<void()> step) override { steps_.push_back(std::move(step)); }
    void Press(Key key) override { actions_.push_back(key); }
    void ClickOk() override { actions_.push_back(ClickOkAction {}); }
    void CloseBox(TForm& form) override { actions_.push_back(CloseAction {&form}); }
    bool BoxShown() override { return inBox_ > 0; }
    bool Shown(const TForm& form) override { return form.Visible(); }
    TSize DesktopClient(const TForm& form) override
    {
        return {form.ClientWidth(), form.ClientHeight()};
    }
    std::optional<std::pair<int, int>> Ink(const TLabel&) override { return std::nullopt; }
    void Rescue() override { }
    void Clear() override
    {
        steps_.clear();
        actions_.clear();
        focusedForm_ = nullptr;
        focused_ = nullptr;
    }

private:
    // One turn of a modal form's loop: the next action, else the next step.
    void Turn(TForm* form)
    {
        if (!actions_.empty()) {
            const Action action = actions_.front();
            actions_.pop_front();
            if (const Key* key = std::get_if<Key>(&action))
                KeyDown(*form, CodeOf(*key));
            else if (const CloseAction* close = std::get_if<CloseAction>(&action))
                close->form->Close();
            else if (fail)
                fail("OK clicked with no box on the screen");
            return;
        }
        if (!steps_.empty()) {
            auto step = std::move(steps_.front());
            steps_.pop_front();
            step();
            return;
        }
        if (fail)
            fail("nothing more happens: the case waits for an event that never comes");
        form->SetModalResult(mrCancel);
    }

    // A key for the form: Tab, Enter and Escape as a dialog answers them, the others its own.
    void KeyDown(TForm& form, Word code)
    {
        if (focusedForm_ != &form) {
            // A form shown anew has the keyboard on its first Tab stop.
            focusedForm_ = &form;
            const auto stops = TabStops(form);
            focused_ = stops.empty() ? nullptr : stops.front();
        }
        const TDialogKey answer = DialogKey(form, code, ssNone, focused_);
        if (answer.action == TDialogKey::Focus)
            focused_ = answer.target;
        else if (answer.action == TDialogKey::Press)
            answer.target->Click();
        else
            form.DoKeyDown(code, ssNone);
    }

    // A box's loop: it takes every key; Enter, Escape and "OK" end it.
    void Box()
    {
        ++inBox_;
        for (;;) {
            if (!actions_.empty()) {
                const Action action = actions_.front();
                actions_.pop_front();
                const Key* key = std::get_if<Key>(&action);
                if (!key || *key == Key::Enter || *key == Key::Escape)
                    break;
                continue;
            }
            if (!steps_.empty()) {
                auto step = std::move(steps_.front());
                steps_.pop_front();
                step();
                continue;
            }
            if (fail)
                fail("a box is left on the screen with nothing to dismiss it");
            break;
        }
        --inBox_;
    }

    std::deque<std::function<void()>> steps_;
    std::deque<Action> actions_;
    int inBox_ = 0;
    const TForm* focusedForm_ = nullptr;
    TControl* focused_ = nullptr;
};

HeadlessPlayer player;

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    RegisterContract("HeadlessContract", player);
    HeadlessBackend backend;
    player.Install(backend);
    Application.SetTitle("Brozets");
    return RUN_ALL_TESTS();
}
