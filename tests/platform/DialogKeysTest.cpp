// SPDX-License-Identifier: GPL-3.0-or-later
// Tab, Enter and Escape on a form, as every backend has them answered.
#include "platform/Forms.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using headless::HeadlessBackend;

namespace
{

// The rules window's controls and the start window's, with a label and a picture among them.
class DialogKeys : public testing::Test
{
protected:
    // Runs after the controls below are made. Only the group (0) and Button1 (1) get a tab order,
    // so the stops go RadioGroup1, Button1, Memo1, Button2. The group is given items because
    // without them it would be no stop.
    DialogKeys()
    {
        label->SetName("Label1");
        memo->SetName("Memo1");
        group->SetName("RadioGroup1");
        group->SetItems({"Types de mots", "Genre des noms "});
        ok->SetName("Button1");
        other->SetName("Button2");
        ok->SetTabOrder(1);
        group->SetTabOrder(0);
    }

    // Names are compared instead of pointers so that a failure prints something readable.
    std::vector<std::string> Names(const std::vector<TControl*>& controls)
    {
        std::vector<std::string> names;
        for (const TControl* control : controls)
            names.push_back(control->Name());
        return names;
    }

    // The member order matters: the backend must be in use before the form is made, and the form
    // must exist before the controls that are created on it.
    HeadlessBackend backend;
    TForm form {nullptr};
    TLabel* label = new TLabel(&form);
    TMemo* memo = new TMemo(&form);
    TImage* image = new TImage(&form);
    TRadioGroup* group = new TRadioGroup(&form);
    TButton* ok = new TButton(&form);
    TButton* other = new TButton(&form);
};

TEST_F(DialogKeys, tabStopsAreTheVisibleControlsThatTakeTheKeyboardInTabOrder)
{
    // Ordered ones first; those without an order after them, in the order they were made.
    EXPECT_EQ(Names(TabStops(form)),
        (std::vector<std::string> {"RadioGroup1", "Button1", "Memo1", "Button2"}));
    memo->Hide();
    group->SetItems({});
    EXPECT_EQ(Names(TabStops(form)), (std::vector<std::string> {"Button1", "Button2"}))
        << "a hidden control and a radio group with no items are no stops";
}

TEST_F(DialogKeys, tabGoesRoundTheStopsBothWays)
{
    struct Case {
        TControl* from;
        unsigned shift;
        TControl* to;
    };
    // Worked against the stops group, ok, memo, other: forwards from `other`, the last, comes
    // round to `group`, and backwards from `group` comes round to `other`. Where there is no stop
    // to start from, forwards gives the first and backwards the last.
    const Case cases[] = {
        {group, ssNone, ok}, {ok, ssNone, memo}, {other, ssNone, group}, // round
        {nullptr, ssNone, group}, // from the form itself: the first
        {label, ssNone, group}, // from a control that is no stop: the first
        {group, ssShift, other}, // round, backwards
        {memo, ssShift, ok}, {nullptr, ssShift, other}, // backwards from the form: the last
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogKey(form, VK_TAB, c.shift, c.from), (TDialogKey {TDialogKey::Focus, c.to}))
            << "from " << (c.from ? c.from->Name() : "the form") << (c.shift ? " backwards" : "");
    }
}

TEST_F(DialogKeys, tabOnAFormWithNoStopIsTheKeyHandlers)
{
    // A form with only a label and a picture, neither of which takes the keyboard.
    TForm game {nullptr};
    new TLabel(&game);
    new TImage(&game);
    // An empty TDialogKey means that the form does nothing with the key itself and it goes on to
    // the key handlers.
    EXPECT_EQ(DialogKey(game, VK_TAB, ssNone, nullptr), TDialogKey {});
    EXPECT_EQ(DialogKey(form, VK_TAB, ssCtrl, group), TDialogKey {}) << "Ctrl+Tab";
}

TEST_F(DialogKeys, enterPressesTheFocusedButtonElseTheDefaultOneButNotFromAMemo)
{
    EXPECT_EQ(DialogKey(form, VK_RETURN, ssNone, group), TDialogKey {})
        << "no default button: Enter goes on as any key";
    other->SetDefault(true);
    // The focused button comes before the default one: `ok` is pressed although `other` is the
    // default.
    EXPECT_EQ(DialogKey(form, VK_RETURN, ssNone, ok), (TDialogKey {TDialogKey::Press, ok}));
    EXPECT_EQ(DialogKey(form, VK_RETURN, ssNone, group), (TDialogKey {TDialogKey::Press, other}));
    // Shift does not change what Enter does, while Alt below does.
    EXPECT_EQ(
        DialogKey(form, VK_RETURN, ssShift, nullptr), (TDialogKey {TDialogKey::Press, other}));
    // The memo keeps Enter for itself even though a visible default button exists.
    EXPECT_EQ(DialogKey(form, VK_RETURN, ssNone, memo), TDialogKey {}) << "a new line in the memo";
    EXPECT_EQ(DialogKey(form, VK_RETURN, ssAlt, group), TDialogKey {}) << "Alt+Enter";
    other->Hide();
    EXPECT_EQ(DialogKey(form, VK_RETURN, ssNone, group), TDialogKey {})
        << "a hidden default button is not pressed";
}

TEST_F(DialogKeys, escapePressesTheFirstVisibleCancelButtonAndNothingElse)
{
    EXPECT_EQ(DialogKey(form, VK_ESCAPE, ssNone, ok), TDialogKey {}) << "no cancel button";
    ok->SetCancel(true);
    // Two cancel buttons at once, to show that the first one is taken and that the second steps in
    // when the first is hidden.
    other->SetCancel(true);
    // Unlike Enter, Escape works from inside the memo too.
    EXPECT_EQ(DialogKey(form, VK_ESCAPE, ssNone, memo), (TDialogKey {TDialogKey::Press, ok}));
    // The same search used directly, with the property to look for passed as a pointer to member.
    EXPECT_EQ(DialogButton(form, &TButton::Cancel), ok);
    ok->Hide();
    EXPECT_EQ(DialogKey(form, VK_ESCAPE, ssNone, nullptr), (TDialogKey {TDialogKey::Press, other}));
    EXPECT_EQ(DialogKey(form, VK_ESCAPE, ssCtrl, nullptr), TDialogKey {});
    // Space gets no answer here even with a button focused.
    EXPECT_EQ(DialogKey(form, VK_SPACE, ssNone, other), TDialogKey {}) << "not a dialog key";
}

} // namespace
