// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Forms.h"

#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

using headless::HeadlessBackend;

namespace
{

// The backend is declared first so that it is in use when the form is made and still there when
// the form is destroyed.
class Forms : public testing::Test
{
protected:
    HeadlessBackend backend;
    TForm form {nullptr};
};

TEST_F(Forms, findComponentIgnoresCase)
{
    auto* label = new TLabel(&form);
    label->SetName("Label6");
    auto* image = new TImage(&form);
    image->SetName("Image3");
    EXPECT_EQ(form.FindComponent("label6"), label);
    EXPECT_EQ(form.FindComponent("IMAGE3"), image);
    EXPECT_EQ(form.FindComponent("image4"), nullptr);
    EXPECT_EQ(form.FindComponent(""), nullptr);
}

// The lookup keeps up with components that come, go or are renamed after an earlier lookup.
TEST_F(Forms, findComponentSeesComponentsChangedSinceTheLastLookup)
{
    auto* first = new TLabel(&form);
    first->SetName("Label1");
    // This first lookup matters: whatever the form remembers from it must be brought up to date by
    // each of the changes that follow.
    ASSERT_EQ(form.FindComponent("label1"), first);
    // The names differ only in case, so for the lookup they are the same. The component made first
    // wins until it is renamed, and then the twin is found.
    auto* twin = new TLabel(&form);
    twin->SetName("LABEL1");
    EXPECT_EQ(form.FindComponent("Label1"), first) << "the first of two of the same name";
    auto* later = new TImage(&form);
    later->SetName("Image5");
    EXPECT_EQ(form.FindComponent("image5"), later) << "one created after a lookup";
    first->SetName("Label9");
    EXPECT_EQ(form.FindComponent("label9"), first) << "by its new name";
    EXPECT_EQ(form.FindComponent("label1"), twin) << "the old name goes to the other";
    // Deleting a component by hand must also take it off the form's lookup, or the next search
    // would return a dangling pointer.
    delete twin;
    EXPECT_EQ(form.FindComponent("label1"), nullptr) << "one destroyed";
    EXPECT_EQ(form.FindComponent("label"), nullptr) << "a name's start is no name";
}

TEST_F(Forms, autoSizedLabelHasOneLinePerCarriageReturnPart)
{
    auto* label = new TLabel(&form);
    label->SetFont({"MS Sans Serif", 13, fsBold});
    // The expected sizes are worked out from the backend's own measures for this font, so the test
    // does not rest on fixed pixel values.
    const int charWidth = HeadlessBackend::CharWidth(label->Font());
    const int lineHeight = backend.LineHeight(label->Font());

    // Three parts, the longest of two characters, give a label 2 characters wide and 3 lines high.
    // The carriage return at the end adds no empty line, unlike a break at the end of a message in
    // MessageLines.
    label->SetCaption("a\rbb\rc\r");
    EXPECT_EQ(label->Lines(), (std::vector<std::string> {"a", "bb", "c"}));
    EXPECT_EQ(label->Width(), 2 * charWidth);
    EXPECT_EQ(label->Height(), 3 * lineHeight);

    label->SetCaption("abattre");
    EXPECT_EQ(label->Width(), 7 * charWidth);
    EXPECT_EQ(label->Height(), lineHeight);

    label->SetCaption(" \r");
    EXPECT_EQ(label->Lines(), (std::vector<std::string> {" "})) << "a line of one space is a line";
}

TEST_F(Forms, showModalEndsWithTheResultSetByAHandler)
{
    std::vector<std::string> steps;
    // The handler notes what Visible() says while it runs: it is called before the form counts as
    // visible.
    form.OnShow
        = [&](TObject*) { steps.push_back(form.Visible() ? "show (visible)" : "show (hidden)"); };
    form.OnClose = [&](TObject*, TCloseAction&) { steps.push_back("close"); };
    int driven = 0;
    // The headless backend calls the driver again and again while the form is modal. The first two
    // calls leave the result alone and the third sets it, so the loop must end after exactly
    // three.
    backend.driver = [&](TForm& f) {
        ++driven;
        if (driven == 3)
            f.SetModalResult(mrOk);
    };
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(driven, 3);
    EXPECT_EQ(steps, (std::vector<std::string> {"show (hidden)", "close"}));
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Modal());
}

TEST_F(Forms, closingFromTheTitleBarEndsWithCancelAndRunsOnClose)
{
    bool closed = false;
    form.OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    // Close() sets no result of its own choosing here, so ShowModal has to report mrCancel, and
    // OnClose must still run.
    backend.driver = [](TForm& f) { f.Close(); };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(form.Visible());
}

TEST_F(Forms, aButtonWithAModalResultEndsItsForm)
{
    auto* ok = new TButton(&form);
    ok->SetModalResult(mrOk);
    // The click handler is not set: the button's modal result alone ends the form.
    backend.driver = [&](TForm&) { ok->Click(); };
    EXPECT_EQ(form.ShowModal(), mrOk);
}

TEST_F(Forms, messagesRecordTheFormTheyStandAbove)
{
    backend.driver = [&](TForm& f) {
        ShowMessage("Juste !");
        f.SetModalResult(mrOk);
    };
    form.ShowModal();
    // Shown after the modal run is over, so no form stands beneath it and the second event must
    // record null.
    ShowMessage("after");
    ASSERT_EQ(backend.events.size(), 2u);
    EXPECT_EQ(backend.events[0].text, "Juste !");
    EXPECT_EQ(backend.events[0].activeForm, &form);
    EXPECT_EQ(backend.events[1].activeForm, nullptr);
}

// A backend whose windows say what they are told: a backend may put a window on the screen as
// soon as it is about to be shown, before its show handler runs.
class ToldBackend final : public HeadlessBackend
{
public:
    // A snapshot of the form's visibility at the moment the peer was told, since asking afterwards
    // would give only the final state.
    struct Told {
        Change what;
        bool visible;
        // Lets whole vectors of these be compared in one check.
        bool operator==(const Told&) const = default;
    };
    std::vector<Told> told;

    std::unique_ptr<Peer> CreateFormPeer(TForm& control) override
    {
        return std::make_unique<ToldPeer>(control, told);
    }

private:
    class ToldPeer final : public Peer
    {
    public:
        ToldPeer(TControl& control, std::vector<Told>& told)
            : control_(control)
            , told_(told)
        {
        }
        void Update(Change what) override
        {
            // Everything else a peer is told, such as its font and bounds when it is new, is left
            // out so that the list holds only what puts a window on the screen or takes it off.
            if (what == Change::Showing || what == Change::Visible)
                told_.push_back({what, control_.Visible()});
        }

    private:
        TControl& control_;
        // The list belongs to the backend, so a test can read it directly and clear it between
        // rounds while the peer goes on writing to it.
        std::vector<Told>& told_;
    };
};

TEST(FormShowing, aShowHandlerThatThrowsLeavesTheWindowOffTheScreen)
{
    ToldBackend backend;
    TForm form {nullptr};
    form.OnShow = [](TObject*) { throw std::runtime_error("no picture"); };
    for (const bool modal : {true, false}) {
        // A new peer is told Visible once as it is made, and the first round leaves entries of its
        // own. Both must go before the calls are compared.
        backend.told.clear();
        // Both arms of the conditional must have the same type. Show() returns nothing, so
        // ShowModal's result is cast to void.
        EXPECT_THROW(modal ? void(form.ShowModal()) : form.Show(), std::runtime_error);
        EXPECT_FALSE(form.Visible());
        // Told it is about to be shown, then to be hidden again: off the screen in the end.
        EXPECT_EQ(backend.told,
            (std::vector<ToldBackend::Told> {{Change::Showing, false}, {Change::Visible, false}}))
            << (modal ? "modal" : "not modal");
    }
    // The exception also has to undo what ShowModal did to the active form, or later messages
    // would be recorded above a form that is not shown.
    EXPECT_EQ(Screen.ActiveForm(), nullptr) << "the modal one is no longer in front";
}

TEST_F(Forms, aDisabledTimerDoesNotTick)
{
    TTimer timer(&form);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetEnabled(false);
    // Tick() is called by hand, so no time has to pass. Of the two calls only the one made while
    // enabled may reach the handler.
    timer.Tick();
    timer.SetEnabled(true);
    timer.Tick();
    EXPECT_EQ(ticks, 1);
}

// The Tab key's order: by TabOrder, ties and controls without one in the order they were made,
// those without one last.
TEST_F(Forms, tabOrderPutsOrderedControlsFirstAndKeepsCreationOrderOtherwise)
{
    auto* memo = new TMemo(&form);
    auto* untouched = new TLabel(&form);
    auto* button = new TButton(&form);
    auto* group = new TRadioGroup(&form);
    auto* second = new TButton(&form);
    // `button` and `second` share order 1 and so keep the order they were made in, after `group`
    // with 0. `memo` and `untouched` have none and come last, the label included: this function
    // only sorts and does not pick out the stops.
    button->SetTabOrder(1);
    group->SetTabOrder(0);
    second->SetTabOrder(1);
    const std::vector<TControl*> made {memo, untouched, button, group, second};
    // The function passed in tells how to get from an element to its control, so lists of other
    // things than pointers can be sorted too.
    const auto ordered = InTabOrder(made, [](TControl* c) -> const TControl& { return *c; });
    EXPECT_EQ(ordered, (std::vector<TControl*> {group, button, second, memo, untouched}));
}

} // namespace
