// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtBackend.h"

#include "platform/NarrowScreens.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFonts.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using namespace qt;

namespace
{

using Step = std::function<void(QWidget* modal)>;

// Runs `step` on the modal window as soon as it is up, from inside the call that shows it.
void WhenModal(Step step)
{
    // A zero timer fires from the next event loop that runs, which is the one inside the blocking
    // modal call. If no modal window is up yet, the step queues itself again, so this is to be
    // called before the call that blocks.
    QTimer::singleShot(0, [step] {
        if (QWidget* modal = QApplication::activeModalWidget())
            step(modal);
        else
            WhenModal(step);
    });
}

// Each test gets a fresh fixture: a parentless 400 x 300 form, the application title that message
// boxes are checked against, and a running watchdog. Tests act on the Qt widget and check the
// control, or the other way round.
class QtBackendTest : public testing::Test
{
protected:
    QtBackendTest()
    {
        // A window that a test fails to close would hang the run: close it and fail instead.
        watchdog_.setSingleShot(true);
        // A dialog is rejected, so that its modal loop ends as if cancelled; another kind of modal
        // window is closed. The failure is recorded first, so the test fails even though it then
        // runs to its end.
        QObject::connect(&watchdog_, &QTimer::timeout, &watchdog_, [this] {
            ADD_FAILURE() << "a modal window was left open";
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            else if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            // Started again with the same interval, because modal windows can be nested: one
            // timeout ends the innermost, and the next one deals with the window beneath.
            watchdog_.start();
        });
        // Five seconds cover the whole test, not one modal window: the timer starts with the
        // fixture and the tests do not reset it.
        watchdog_.start(5000);
        Application.SetTitle("Brozets");
        form.SetBounds(0, 0, 400, 300);
    }

    QWidget* Widget(const TControl& control) { return QtBackend::WidgetOf(control); }

    // Shows the form modally with `step` standing in for the player.
    int ShowModalWith(Step step)
    {
        // Queued first, since ShowModal does not return until the form is closed. A step that
        // leaves the form open blocks here until the watchdog steps in.
        WhenModal(std::move(step));
        return form.ShowModal();
    }

    // Declared before the form, so it is destroyed after it and still runs while the form is torn
    // down.
    QTimer watchdog_;
    TForm form {nullptr};
};

TEST_F(QtBackendTest, messageBoxIsTitledPlainAndHasOneDefaultOkButton)
{
    // What the box shows is copied out while it is up, because it is gone by the time ShowMessage
    // returns and the checks run.
    QString title, text;
    // Starts as true so that the check below fails if the step never ran.
    bool anyPicture = true;
    QStringList buttons;
    bool okIsDefault = false;
    WhenModal([&](QWidget* box) {
        title = box->windowTitle();
        const auto labels = box->findChildren<QLabel*>();
        anyPicture = false;
        for (const QLabel* label : labels) {
            // One label with a picture is enough to set this, wherever it comes among the labels.
            anyPicture = anyPicture || !label->pixmap().isNull();
            if (!label->text().isEmpty())
                text = label->text();
        }
        for (const QPushButton* button : box->findChildren<QPushButton*>()) {
            buttons << button->text();
            // This holds the state of the last button seen, which is enough because the list of
            // buttons is checked to be exactly one.
            okIsDefault = button->isDefault();
        }
        // Closes the box; without it ShowMessage would wait for the watchdog.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The argument is in Windows-1252, where \xE9 is one byte, while the text read back from Qt is
    // compared as UTF-8.
    ShowMessage("Faux !\nC'\xE9tait un verbe.");
    EXPECT_EQ(title.toStdString(), "Brozets");
    EXPECT_EQ(text.toStdString(), "Faux !\nC'était un verbe.");
    EXPECT_FALSE(anyPicture) << "a message box has no icon";
    EXPECT_EQ(buttons, QStringList {"OK"});
    EXPECT_TRUE(okIsDefault);
}

TEST_F(QtBackendTest, messageBoxIsDismissedByEnterAndEscape)
{
    // Qt has two codes for Enter: Key_Return for the main keyboard and Key_Enter for the keypad.
    // Both have to close the box.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        bool shown = false;
        WhenModal([&](QWidget* box) {
            shown = true;
            QTest::keyClick(box, key);
        });
        ShowMessage("Juste !"); // returns only once the box is gone
        EXPECT_TRUE(shown) << key;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << key;
    }
}

TEST_F(QtBackendTest, longMessageLinesWrapAtHalfTheScreenWidth)
{
    std::string text;
    // 60 times 23 characters make one line of 1380 characters with no line break in it, so only
    // wrapping can keep the label within its limit.
    for (int i = 0; i < 60; ++i)
        text += "une phrase bien longue ";
    // Zero fails the last check, so a box without a label cannot pass by being narrow.
    int width = 0;
    bool wraps = false;
    WhenModal([&](QWidget* box) {
        for (QLabel* label : box->findChildren<QLabel*>()) {
            width = label->width();
            wraps = label->wordWrap();
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ShowMessage(text);
    EXPECT_TRUE(wraps);
    EXPECT_LE(width, QGuiApplication::primaryScreen()->geometry().width() / 2);
    EXPECT_GT(width, 0);
}

TEST_F(QtBackendTest, messageBoxStaysAboveTheModalFormInFront)
{
    QWidget* owner = nullptr;
    // Two modal loops are nested here. The outer step runs in the form's loop and queues the inner
    // one, which runs in the loop of the box once ShowMessage has put it up in front of the form.
    const int result = ShowModalWith([&](QWidget*) {
        WhenModal([&](QWidget* box) {
            owner = box->parentWidget();
            QTest::keyClick(box, Qt::Key_Return);
        });
        ShowMessage("Bravo !");
        // Reached once the box is closed; this then ends the form's own modal loop with mrOk.
        form.SetModalResult(mrOk);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(owner, Widget(form));
}

TEST_F(QtBackendTest, messageBoxIsWideEnoughForItsWholeTitleAndOffersNoMinimizeOrMaximize)
{
    int width = 0;
    Qt::WindowFlags flags;
    WhenModal([&](QWidget* box) {
        width = box->width();
        flags = box->windowFlags();
        QTest::keyClick(box, Qt::Key_Return);
    });
    ShowMessage("Juste !");
    // The title is estimated in the application's font made bold, since the frame is drawn outside
    // the widget and its real title font is not asked for.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    // The title beside the frame's icon and a few buttons.
    EXPECT_GE(width, title.horizontalAdvance("Brozets") + 6 * title.height());
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Both hints are tested in one mask, so either of them being set fails the check.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(QtBackendTest, modalFormIsADialogOfTheWindowBeneathAndOpensOnItsFirstControl)
{
    TForm rules {nullptr};
    rules.SetBorderStyle(TBorderStyle::bsSingle);
    rules.SetBorderIcons(0);
    rules.SetClientWidth(200);
    rules.SetClientHeight(100);
    auto* memo = new TMemo(&rules);
    memo->SetBounds(0, 0, 200, 100);
    // The lowest tab order makes the memo the control that should have the focus when the window
    // opens.
    memo->SetTabOrder(0);
    auto* ok = new TButton(&rules);
    ok->SetBounds(120, 60, 60, 30);
    ok->SetTabOrder(1);
    ok->SetModalResult(mrOk);
    std::vector<QWidget*> focused;
    QWindow* owner = nullptr;
    Qt::WindowType type = Qt::Window;
    // Declared apart from its body so that the function can queue itself again by name. It
    // outlives the steps because it belongs to the test, not to the lambda that fills it.
    std::function<void()> whenRulesUp;
    const auto whenRules = [&](std::function<void(QWidget*)> step) {
        // WhenModal would take whichever modal window is active, and the outer form already is
        // one. This waits until the rules window itself is in front.
        whenRulesUp = [&, step] {
            if (QApplication::activeModalWidget() == Widget(rules))
                step(Widget(rules));
            else
                QTimer::singleShot(0, whenRulesUp);
        };
        QTimer::singleShot(0, whenRulesUp);
    };
    ShowModalWith([&](QWidget*) {
        // The second opening is the telling one: the first was closed with the button focused, so
        // the memo has the focus again only if showing the form sets it anew.
        for (int opening = 0; opening < 2; ++opening) {
            whenRules([&](QWidget* shown) {
                focused.push_back(shown->focusWidget());
                // The transient parent is what tells the window manager which window this one
                // belongs to, so it is read from the native window handle while the window is
                // shown.
                owner = shown->windowHandle()->transientParent();
                type = shown->windowType();
                // Closed with its button, which takes the focus.
                Widget(*ok)->setFocus();
                QTest::mouseClick(Widget(*ok), Qt::LeftButton);
            });
            rules.ShowModal();
        }
        // Ends the outer form after both openings; until then its modal loop is still waiting
        // beneath.
        form.SetModalResult(mrOk);
    });
    EXPECT_EQ(focused, (std::vector<QWidget*> {Widget(*memo), Widget(*memo)}))
        << "the text box has the focus at every opening";
    EXPECT_EQ(owner, Widget(form)->windowHandle());
    EXPECT_EQ(type, Qt::Dialog);
}

TEST_F(QtBackendTest, showModalEndsWithTheResultAHandlerSetsOrCancelFromTheTitleBar)
{
    struct Case {
        const char* name;
        Step player;
        int result;
    };
    // The handler only sets the result. Closing the window is left to the modal loop, which has to
    // notice the change after the key press.
    form.OnKeyDown = [&](TObject*, Word& key, unsigned) {
        if (key == VK_RETURN)
            form.SetModalResult(mrOk);
    };
    const Case cases[] = {
        {"a handler sets mrOk", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, mrOk},
        {"closed from the title bar", [](QWidget* w) { w->close(); }, mrCancel},
    };
    for (const Case& c : cases) {
        // New for each case, and the two handlers are set again to write to it, so the expected
        // list also proves that each ran exactly once.
        std::vector<std::string> steps;
        // OnShow has to come before the window is visible, so that what a handler changes is in
        // place when the player first sees it. OnClose has to come while it is still visible.
        form.OnShow = [&](TObject*) {
            steps.push_back(Widget(form)->isVisible() ? "show, visible" : "show, hidden");
        };
        form.OnClose = [&](TObject*, TCloseAction&) {
            steps.push_back(Widget(form)->isVisible() ? "close, visible" : "close, hidden");
        };
        bool modal = false;
        const int result = ShowModalWith([&](QWidget* w) {
            // Read from inside the modal loop, because the form is hidden again once ShowModal has
            // returned.
            modal = w == Widget(form) && w->windowModality() == Qt::ApplicationModal;
            c.player(w);
        });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_TRUE(modal) << c.name;
        EXPECT_EQ(steps, (std::vector<std::string> {"show, hidden", "close, visible"})) << c.name;
        EXPECT_FALSE(Widget(form)->isVisible()) << c.name;
    }
}

TEST_F(QtBackendTest, maximizedFormIsMaximizedOnlyAfterItsShowHandler)
{
    form.SetBorderStyle(TBorderStyle::bsSingle);
    form.SetWindowState(TWindowState::wsMaximized);
    // Starts as true so that the test fails if OnShow is not called at all.
    bool maximizedInOnShow = true;
    TSize clientInOnShow;
    form.OnShow = [&](TObject*) {
        // What is recorded is whether the window is visible yet: a window still hidden has not
        // been shown maximized.
        maximizedInOnShow = Widget(form)->isVisible();
        // The handler asks for the whole screen and then reads the client size back. That size
        // must already be the one the window ends up with, or a layout computed here would be
        // wrong.
        form.SetBounds(form.Left(), form.Top(), Screen.Width(), Screen.Height());
        clientInOnShow = {form.ClientWidth(), form.ClientHeight()};
    };
    bool maximized = false;
    bool fixed = false;
    QSize shown;
    QSize outer;
    ShowModalWith([&](QWidget* w) {
        maximized = w->isMaximized();
        // Equal minimum and maximum sizes are how Qt expresses a window that cannot be resized.
        fixed = w->minimumSize() == w->maximumSize();
        shown = w->size();
        outer = w->frameGeometry().size();
        w->close();
    });
    EXPECT_FALSE(maximizedInOnShow);
    EXPECT_TRUE(maximized);
    EXPECT_TRUE(fixed) << "a maximized window that is not sizeable cannot be resized either";
    // The frame of a maximized window is the desktop's own: here, only about the screen's size.
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The 40 pixels leave room for the frame, whose thickness depends on the desktop. On an area
    // 1920 wide, an outer width from 1880 to 1960 passes.
    EXPECT_LE(std::abs(outer.width() - area.width()), 40);
    EXPECT_LE(std::abs(outer.height() - area.height()), 40);
    // Laid out wider on a narrow screen, and drawn scaled down to the size shown.
    const TSize laidOut = FitToScreen(
        QGuiApplication::primaryScreen()->geometry().width(), {shown.width(), shown.height()})
                              .Client;
    // The widget's size is in screen pixels and the form's in layout units. FitToScreen turns the
    // first into the second, so the two can be compared on a narrow screen as well.
    EXPECT_EQ(clientInOnShow, laidOut) << "OnShow sees the client size the window is shown with";
}

TEST_F(QtBackendTest, keyPressesReachOnKeyDownAsVirtualKeyCodes)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Word code;
        unsigned shift;
    };
    // Letters and main digits have their capital or digit character as code, whatever Shift does.
    // A keypad digit has a code of its own: 0x60 + 5 = 0x65, where the main 9 is '9'. Shift and
    // Ctrl count themselves as held, though they are sent without a modifier.
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, 0x25, ssNone},
        {Qt::Key_Up, Qt::NoModifier, 0x26, ssNone},
        {Qt::Key_Right, Qt::NoModifier, 0x27, ssNone},
        {Qt::Key_Down, Qt::NoModifier, 0x28, ssNone},
        {Qt::Key_Return, Qt::NoModifier, 0x0D, ssNone},
        {Qt::Key_Enter, Qt::KeypadModifier, 0x0D, ssNone},
        {Qt::Key_Escape, Qt::NoModifier, 0x1B, ssNone},
        {Qt::Key_Space, Qt::NoModifier, 0x20, ssNone},
        {Qt::Key_Tab, Qt::NoModifier, 0x09, ssNone},
        {Qt::Key_Backspace, Qt::NoModifier, 0x08, ssNone},
        {Qt::Key_Delete, Qt::NoModifier, 0x2E, ssNone},
        {Qt::Key_Home, Qt::NoModifier, 0x24, ssNone},
        {Qt::Key_Shift, Qt::NoModifier, 0x10, ssShift},
        {Qt::Key_Control, Qt::NoModifier, 0x11, ssCtrl},
        {Qt::Key_A, Qt::ShiftModifier, 'A', ssShift},
        {Qt::Key_Z, Qt::NoModifier, 'Z', ssNone},
        {Qt::Key_C, Qt::ControlModifier, 'C', ssCtrl},
        {Qt::Key_X, Qt::AltModifier, 'X', ssAlt},
        {Qt::Key_0, Qt::NoModifier, '0', ssNone},
        {Qt::Key_9, Qt::NoModifier, '9', ssNone},
        {Qt::Key_5, Qt::KeypadModifier, 0x65, ssNone},
        {Qt::Key_F1, Qt::NoModifier, 0x70, ssNone},
        {Qt::Key_F12, Qt::NoModifier, 0x7B, ssNone},
    };
    std::vector<std::pair<Word, unsigned>> received;
    form.OnKeyDown
        = [&](TObject*, Word& key, unsigned shift) { received.emplace_back(key, shift); };
    form.Show();
    for (const Case& c : cases) {
        // Emptied for each case, so a key that is not passed on cannot be hidden by the one before
        // it.
        received.clear();
        QTest::keyClick(Widget(form), c.key, c.modifiers);
        // A modifier key is a key press of its own, before the key it modifies.
        ASSERT_FALSE(received.empty()) << "Qt key " << std::hex << c.key;
        // The last press is the one compared. For Shift+A the list is Shift (0x10) and then 'A',
        // both with ssShift, and 'A' is what the case expects.
        EXPECT_EQ(received.back(), std::make_pair(c.code, c.shift))
            << "Qt key " << std::hex << c.key;
    }
    received.clear();
    QTest::keyClick(Widget(form), Qt::Key_VolumeUp);
    EXPECT_TRUE(received.empty()) << "a key with no code here is not passed on";
    EXPECT_FALSE(Widget(form)->focusPolicy() & Qt::TabFocus)
        << "the form is no stop of the Tab chain";
}

TEST_F(QtBackendTest, autoSizedLabelMeasuresItsLinesInTheRealFont)
{
    auto* label = new TLabel(&form);
    label->SetFont({"MS Sans Serif", 13, fsBold});
    // The size of 0 x 0 is to be replaced by the measured one, while the position 20, 30 has to
    // stay.
    label->SetBounds(20, 30, 0, 0);
    // Each \r breaks the line, which makes three lines: the middle one is the widest and sets the
    // width, and the number of lines sets the height.
    label->SetCaption("a\rabattre\rbb");

    // The expected font is built by hand, not with ToQFont, so a wrong face, pixel size or weight
    // in the conversion shows as a different width.
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    font.setBold(true);
    const QFontMetrics metrics(font);
    EXPECT_EQ(label->Width(), metrics.horizontalAdvance("abattre"));
    EXPECT_EQ(label->Height(), 3 * metrics.height());
    EXPECT_GT(label->Width(), metrics.horizontalAdvance("bb"));
    EXPECT_EQ(Widget(*label)->geometry(), QRect(20, 30, label->Width(), label->Height()));
    // The canvas measures in the form's own font, not in the label's bold one.
    EXPECT_EQ(form.Canvas()->TextWidth("abattre"),
        QFontMetrics(ToQFont(form.Font())).horizontalAdvance("abattre"));
}

// The faces drawn for the designs' and the boxes' own face have every letter a word may hold, a
// teacher's too (cœur, Noël, capharnaüm, ex æquo), small and capital: none is left to a fallback
// face or drawn as a box.
TEST(QtFonts, theFacesDrawEveryLetterOfTheWordsThemselves)
{
    // The letters are Windows-1252 bytes, one char for each letter, so the loop below can take
    // them one by one.
    std::string letters
        = "abcdefghijklmnopqrstuvwxyz\xE0\xE2\xE6\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\x9C"
          "\xFB\xFC\xFF";
    letters += "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC0\xC2\xC6\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\x8C"
               "\xDB\xDC\x9F";
    struct Face {
        const char* what;
        QFont font;
        QString family; // empty: the desktop's own, whatever it is
    };
    const Face faces[] = {
        {"the game's labels", ToQFont({"MS Sans Serif", 13, 0}), "Liberation Sans"},
        {"the falling word", ToQFont({"MS Sans Serif", 13, fsBold}), "Liberation Sans"},
        {"the start window", ToQFont({"Comic Sans MS", 13, 0}), "Comic Neue"},
        {"the start window, bold", ToQFont({"Comic Sans MS", 13, fsBold}), "Comic Neue"},
        {"the message boxes", QApplication::font(), {}},
    };
    for (const Face& face : faces) {
        // QRawFont is the single physical face chosen for the font. QFont would quietly borrow a
        // lacking letter from another face, so asking it would hide the gap.
        const QRawFont raw = QRawFont::fromFont(face.font);
        ASSERT_TRUE(raw.isValid()) << face.what;
        if (!face.family.isEmpty()) {
            // Without this check the letters could all be found in a substitute face that happened
            // to be installed.
            EXPECT_EQ(raw.familyName().toStdString(), face.family.toStdString())
                << face.what << ": not the face asked for";
        }
        std::string missing;
        for (char letter : letters) {
            // The cast matters where char is signed: \xE9 would otherwise reach the conversion as
            // a negative number.
            if (!raw.supportsCharacter(Windows1252ToUnicode(static_cast<unsigned char>(letter))))
                missing += letter;
        }
        EXPECT_EQ(missing, "") << face.what << " (" << raw.familyName().toStdString() << ")";
    }
}

TEST_F(QtBackendTest, labelPaintsItsTextOverItsColourUnlessTransparent)
{
    form.SetColor(clYellow);
    auto* label = new TLabel(&form);
    // With automatic sizing the label would shrink to its text and leave no bare background to
    // sample.
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 80, 40);
    label->SetColor(clWhite);
    label->SetFont({"MS Sans Serif", 16, 0, clBlack});
    label->SetCaption("Wa");
    form.Show();

    const QImage opaque = Widget(*label)->grab().toImage();
    // The point 75, 35 lies 5 pixels from the right and bottom edges of the 80 x 40 label, clear
    // of the two letters at its top left.
    EXPECT_EQ(QColor(opaque.pixel(75, 35)), QColor(Qt::white)) << "background";
    // Counts pixels rather than looking at one spot, since where a stroke falls depends on the
    // face and its smoothing. White is 255 on the grey scale, so the background is not counted.
    int dark = 0;
    for (int y = 0; y < opaque.height(); ++y) {
        for (int x = 0; x < opaque.width(); ++x)
            dark += qGray(opaque.pixel(x, y)) < 80;
    }
    EXPECT_GT(dark, 10) << "the text is drawn in the font's colour";

    label->SetTransparent(true);
    // The form is grabbed this time, because what shows through a transparent label is painted by
    // its parent. The same point is 85, 45 in the form's coordinates.
    const QImage window = Widget(form)->grab().toImage();
    EXPECT_EQ(QColor(window.pixel(10 + 75, 10 + 35)), QColor(255, 255, 0)) << "the form shows";
}

TEST_F(QtBackendTest, labelIsClickedByAPressAndReleaseInsideIt)
{
    struct Case {
        const char* name;
        std::function<void(QWidget*)> mouse;
        int clicks;
    };
    const Case cases[] = {
        {"left click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }, 1},
        {"released outside",
            [](QWidget* w) {
                // Both events go to the label itself, so it is the position of the release,
                // outside its bounds, that must cancel the click.
                QTest::mousePress(w, Qt::LeftButton, {}, QPoint(2, 2));
                QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-20, -20));
            },
            0},
        {"right click", [](QWidget* w) { QTest::mouseClick(w, Qt::RightButton); }, 0},
    };
    auto* label = new TLabel(&form);
    label->SetCaption("R\xE8gles");
    label->SetCursor(TCursor::crHandPoint);
    int clicks = 0;
    label->OnClick = [&](TObject*) { ++clicks; };
    form.Show();
    EXPECT_EQ(Widget(*label)->cursor().shape(), Qt::PointingHandCursor);
    for (const Case& c : cases) {
        // Set back for each case, so that a count of 1 cannot be left over from the left click.
        clicks = 0;
        c.mouse(Widget(*label));
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(QtBackendTest, buttonWithAModalResultEndsItsForm)
{
    struct Case {
        const char* name;
        bool isDefault, isCancel;
        int modalResult;
        std::function<void(QWidget* form, QWidget* button)> press;
    };
    // The first three cases act on the button itself. The last two send the key to the dialog, so
    // it reaches the button only through its default or cancel role.
    const Case cases[] = {
        {"mouse click", false, false, mrOk,
            [](QWidget*, QWidget* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        {"Enter on the focused button", false, false, mrOk,
            [](QWidget*, QWidget* b) { QTest::keyClick(b, Qt::Key_Return); }},
        {"Space on the focused button", false, false, mrOk,
            [](QWidget*, QWidget* b) { QTest::keyClick(b, Qt::Key_Space); }},
        {"Enter anywhere, default button", true, false, mrOk,
            [](QWidget* f, QWidget*) { QTest::keyClick(f, Qt::Key_Return); }},
        {"Escape anywhere, cancel button", false, true, mrCancel,
            [](QWidget* f, QWidget*) { QTest::keyClick(f, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that no role, result or focus is carried over from the
        // one before.
        TForm dialog {nullptr};
        dialog.SetBounds(0, 0, 200, 100);
        auto* button = new TButton(&dialog);
        button->SetBounds(10, 10, 75, 33);
        button->SetCaption("OK");
        button->SetModalResult(c.modalResult);
        button->SetDefault(c.isDefault);
        button->SetCancel(c.isCancel);
        int clicks = 0;
        button->OnClick = [&](TObject*) { ++clicks; };
        std::vector<Word> keys;
        dialog.OnKeyDown = [&](TObject*, Word& key, unsigned) { keys.push_back(key); };
        // Queued before ShowModal, which blocks; the step gets the dialog as the modal window and
        // looks up the button's widget when it runs.
        WhenModal([&](QWidget* w) { c.press(w, Widget(*button)); });
        EXPECT_EQ(dialog.ShowModal(), c.modalResult) << c.name;
        // The handler runs exactly once, as well as the modal result being set: neither replaces
        // the other.
        EXPECT_EQ(clicks, 1) << c.name;
        // A key that the button acts on must not reach OnKeyDown too, or one press would be
        // handled twice.
        EXPECT_TRUE(keys.empty()) << c.name << ": the button took the key";
        EXPECT_EQ(qobject_cast<QPushButton*>(Widget(*button))->text(), "OK");
    }
}

TEST_F(QtBackendTest, radioGroupFollowsThePlayersClickAndTheModel)
{
    auto* group = new TRadioGroup(&form);
    group->SetBounds(88, 40, 241, 145);
    group->SetCaption(" R\xE9viser ");
    group->SetItems({"Types de mots", "Genre des noms ", "Groupe des verbes"});
    group->SetItemIndex(0);
    form.Show();
    const auto buttons = Widget(*group)->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    // The space at the end of the item is kept, as the text is passed on without trimming.
    EXPECT_EQ(buttons[1]->text().toStdString(), "Genre des noms ");
    // Returns the indexes of all checked buttons, so that two checked at once would show as well
    // as none.
    const auto checked = [&] {
        std::vector<int> on;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked())
                on.push_back(i);
        }
        return on;
    };
    EXPECT_EQ(checked(), std::vector<int> {0});
    // Each button must start below the middle of the one above it, which proves a single column in
    // item order without fixing the exact spacing.
    for (int i = 1; i < 3; ++i)
        EXPECT_GT(buttons[i]->y(), buttons[i - 1]->y() + buttons[i - 1]->height() / 2);

    // Clicks near the left edge, halfway down, where the button's circle is; the middle of the
    // widget may lie beyond a short text.
    QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(8, buttons[2]->height() / 2));
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(checked(), std::vector<int> {2});

    // From here on the change comes from the model, and the buttons have to follow it.
    group->SetItemIndex(1);
    EXPECT_EQ(checked(), std::vector<int> {1});
    // An index of -1 means no choice. Exclusive radio buttons keep one checked by themselves, so
    // clearing the last one is a case apart.
    group->SetItemIndex(-1);
    EXPECT_EQ(checked(), std::vector<int> {});
}

// A 16 x 8 picture (times `scale`), its left half in one colour and its right half in another.
QByteArray Jpeg(QColor left, QColor right, int scale = 1)
{
    // A scale of 2 gives 32 x 16 and a scale of 3 gives 48 x 24; the colours still meet in the
    // middle.
    QImage image(16 * scale, 8 * scale, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, x < image.width() / 2 ? left : right);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG loses some colour even at quality 100, so the tests compare these pixels with Near and
    // not for equality.
    image.save(&buffer, "JPG", 100);
    return bytes;
}

TJPEGImage Picture(const QByteArray& bytes)
{
    TJPEGImage picture;
    // The view points into the bytes without copying them; they belong to the caller and last
    // through the load.
    picture.LoadFromStream(TMemoryStream(std::string_view(bytes.data(), bytes.size())));
    return picture;
}

bool Near(QRgb pixel, QColor expected)
{
    const QColor got(pixel);
    // Each channel may be off by up to 39. A red of 250, 5, 3 passes for pure red, while blue
    // fails on the red channel by 255.
    return std::abs(got.red() - expected.red()) < 40
        && std::abs(got.green() - expected.green()) < 40
        && std::abs(got.blue() - expected.blue()) < 40;
}

TEST_F(QtBackendTest, imageShowsItsPictureAtNaturalSizeAndFollowsANewOne)
{
    auto* image = new TImage(&form);
    // With automatic sizing the picture's 16 x 8 replaces the 105 x 105 set next.
    image->SetAutoSize(true);
    image->SetBounds(5, 5, 105, 105);
    image->Picture()->Assign(Picture(Jpeg(Qt::red, Qt::blue)));
    form.Show();
    EXPECT_EQ(Widget(*image)->size(), QSize(16, 8));
    QImage shown = Widget(*image)->grab().toImage();
    // Columns 2 and 13 lie well inside the two halves, which meet at column 8, so blurring at the
    // seam does not reach them.
    EXPECT_TRUE(Near(shown.pixel(2, 4), Qt::red));
    EXPECT_TRUE(Near(shown.pixel(13, 4), Qt::blue));

    // The new picture has the same size as the old one, so no resize forces a repaint: assigning
    // it has to do so.
    image->Picture()->Assign(Picture(Jpeg(Qt::green, Qt::green)));
    shown = Widget(*image)->grab().toImage();
    EXPECT_TRUE(Near(shown.pixel(2, 4), Qt::green)) << "the old picture was kept";
}

// What an image control shows when drawn at a device pixel ratio: its pixel at the logical
// point x, y, and the size it is drawn at.
QColor DrawnAt(QWidget* widget, qreal ratio, int x, int y)
{
    // The target is counted in device pixels: a 16 x 8 control at ratio 1.5 needs 24 x 12.
    QImage target((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_RGB32);
    // With the ratio set, painting works in logical units and is scaled up, as on a dense screen.
    target.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents, and black is none of the colours expected, so an area
    // left undrawn fails the check.
    target.fill(Qt::black);
    widget->render(&target);
    // Pixels are read in device coordinates, so the logical point is scaled too: 3 becomes 6 at
    // ratio 2 and 12 becomes 18 at ratio 1.5.
    return target.pixelColor(qRound(x * ratio), qRound(y * ratio));
}

TEST_F(QtBackendTest, imageDrawsTheTwiceAsLargeRenderingOfItsResourceOnADenseScreen)
{
    // A 16x8 picture, red and blue, and renderings of it under the resource's name with "@2x".
    const QByteArray picture = Jpeg(Qt::red, Qt::blue);
    // Other colours than the plain picture's, so that the colour drawn tells which of the two
    // renderings was used.
    const QByteArray twice = Jpeg(Qt::green, Qt::yellow, 2);
    // 48 x 24 is three times the picture's size, not twice, so it must not be taken for its
    // double.
    const QByteArray wrongSize = Jpeg(Qt::green, Qt::yellow, 3);
    const auto bytes = [](const QByteArray& b) {
        return std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(b.data()), static_cast<std::size_t>(b.size()));
    };
    const Resource table[] = {
        {"SHARP", RT_RCDATA, LANG_FRENCH_FRANCE, bytes(picture)},
        {"SHARP@2x", RT_RCDATA, LANG_FRENCH_FRANCE, bytes(twice)},
        {"ALONE", RT_RCDATA, LANG_FRENCH_FRANCE, bytes(picture)},
        {"ODD", RT_RCDATA, LANG_FRENCH_FRANCE, bytes(picture)},
        {"ODD@2x", RT_RCDATA, LANG_FRENCH_FRANCE, bytes(wrongSize)},
        {"DAMAGED", RT_RCDATA, LANG_FRENCH_FRANCE, bytes(picture)},
        {"DAMAGED@2x", RT_RCDATA, LANG_FRENCH_FRANCE, bytes(picture.left(20))},
    };
    // The installed table is kept and put back at the end, because the one installed here refers
    // to local data of this test.
    const auto previous = InstalledResources();
    InstallResources(table);
    struct Case {
        const char* name;
        qreal ratio;
        QColor left, right;
    };
    // Ratio 1 draws the plain picture, and 1.5 already takes the double one, to scale it down
    // rather than the plain one up. The names are in small letters while the table has capitals,
    // so finding them must ignore case.
    const Case cases[] = {
        {"sharp", 1, Qt::red, Qt::blue},
        {"sharp", 2, Qt::green, Qt::yellow},
        {"sharp", 1.5, Qt::green, Qt::yellow},
        {"alone", 2, Qt::red, Qt::blue},
        {"odd", 2, Qt::red, Qt::blue},
        {"damaged", 2, Qt::red, Qt::blue},
    };
    auto* image = new TImage(&form);
    image->SetAutoSize(true);
    form.Show();
    for (const Case& c : cases) {
        TJPEGImage loaded;
        loaded.LoadFromStream(TResourceStream(c.name, RT_RCDATA));
        image->Picture()->Assign(loaded);
        // The control keeps its logical size whichever rendering is drawn; a double one that
        // counted as 32 x 16 would upset the form's layout.
        EXPECT_EQ(Widget(*image)->size(), QSize(16, 8)) << c.name << " at " << c.ratio;
        EXPECT_EQ(image->Width(), 16);
        EXPECT_TRUE(Near(DrawnAt(Widget(*image), c.ratio, 3, 4).rgb(), c.left))
            << c.name << " at " << c.ratio;
        EXPECT_TRUE(Near(DrawnAt(Widget(*image), c.ratio, 12, 4).rgb(), c.right))
            << c.name << " at " << c.ratio;
    }
    // The same picture read from elsewhere has no other rendering.
    image->Picture()->Assign(Picture(picture));
    EXPECT_TRUE(Near(DrawnAt(Widget(*image), 2, 3, 4).rgb(), Qt::red));
    delete image;
    // The checks since the table was installed are all EXPECT, which does not leave the test on
    // failure, so this line is reached.
    InstallResources(previous);
}

TEST_F(QtBackendTest, memoShowsItsLinesAndHandsBackWhatIsTyped)
{
    auto* memo = new TMemo(&form);
    memo->SetBounds(0, 0, 300, 200);
    memo->SetScrollBars(false);
    memo->SetLines({"But du jeu :", "correspondant \xE0 son type."});
    auto* edit = qobject_cast<QPlainTextEdit*>(Widget(*memo));
    ASSERT_NE(edit, nullptr);
    // The lines are joined with \n and converted to Unicode; the separator adds nothing after the
    // last line.
    EXPECT_EQ(edit->toPlainText().toStdString(), "But du jeu :\ncorrespondant à son type.");
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(edit->isReadOnly());

    // The typed text has to follow the existing text, so the cursor is first moved to the end.
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, " t");
    // The accented letter is sent with its text given explicitly, since it is the event's text,
    // not its key code, that the editor inserts.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    // Read back in Windows-1252, with the typed letter as the one byte \xE9. The final Return
    // leaves an empty third line, which is kept.
    EXPECT_EQ(memo->Lines(),
        (std::vector<std::string> {"But du jeu :", "correspondant \xE0 son type. t\xE9", ""}));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(memo->Lines().size(), 3u) << "Tab moves the focus, it types nothing";
}

TEST_F(QtBackendTest, tabOrderFollowsTabOrderThenCreation)
{
    // Created in the order memo, late, first, but the expected order is first (0), memo (1), late:
    // the button with no order given comes after those that have one.
    auto* memo = new TMemo(&form);
    auto* late = new TButton(&form);
    auto* first = new TButton(&form);
    memo->SetTabOrder(1);
    first->SetTabOrder(0);
    // The next widget that Tab can give the focus to.
    const auto next = [&](QWidget* widget) {
        // Steps before it tests, so it does not simply return the widget it starts from. Qt's
        // focus chain is a ring that also holds widgets Tab skips, such as the form.
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    };
    EXPECT_EQ(next(Widget(*first)), Widget(*memo));
    EXPECT_EQ(next(Widget(*memo)), Widget(*late));
    EXPECT_EQ(next(Widget(*late)), Widget(*first)) << "and round, past the form itself";
}

TEST_F(QtBackendTest, formTitleFlagsAndResizing)
{
    struct Case {
        TBorderStyle style;
        unsigned icons;
        bool close, minimize, maximize;
    };
    // The dialog style drops minimize and maximize even when they are asked for, and without the
    // system menu no button is left at all.
    const Case cases[] = {
        {TBorderStyle::bsSingle, biSystemMenu | biMinimize | biMaximize, true, true, true},
        {TBorderStyle::bsSingle, biSystemMenu | biMinimize, true, true, false},
        {TBorderStyle::bsDialog, biSystemMenu | biMinimize | biMaximize, true, false, false},
        {TBorderStyle::bsSingle, 0, false, false, false},
    };
    form.SetCaption("Brozets - Aide \xE9");
    EXPECT_EQ(Widget(form)->windowTitle().toStdString(), "Brozets - Aide é");
    // The same form goes through the cases in turn, so the rows after the first also check that
    // settings of the earlier ones are undone.
    for (const Case& c : cases) {
        form.SetBorderStyle(c.style);
        form.SetBorderIcons(c.icons);
        const Qt::WindowFlags flags = Widget(form)->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.close) << c.icons;
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimize) << c.icons;
        EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximize) << c.icons;
        const QWidget* widget = Widget(form);
        if (c.maximize) {
            // A manager offers maximize only on a window it may resize: steps wider than any
            // screen leave its border no other size.
            EXPECT_EQ(widget->minimumSize(), widget->size()) << "not resizable";
            // Sizes offered are the base plus whole steps: from a base of 400 the next width would
            // be 400 + 32767 = 33167.
            EXPECT_EQ(widget->baseSize(), widget->size()) << "not resizable";
            EXPECT_EQ(widget->sizeIncrement(), QSize(32767, 32767)) << "not resizable";
        } else {
            EXPECT_EQ(widget->minimumSize(), widget->maximumSize()) << "not resizable";
            EXPECT_EQ(widget->sizeIncrement(), QSize(0, 0)) << "steps kept from before";
        }
    }
    // A sizeable border must lift the limits left by the fixed styles; QWIDGETSIZE_MAX is Qt's
    // value for no maximum.
    form.SetBorderStyle(TBorderStyle::bsSizeable);
    EXPECT_EQ(Widget(form)->maximumWidth(), QWIDGETSIZE_MAX);
}

TEST_F(QtBackendTest, clientSizeIsTheWindowsOnceShown)
{
    form.SetClientWidth(589);
    form.SetClientHeight(374);
    // Before the window is shown the form answers with the size it was given.
    EXPECT_EQ(form.ClientWidth(), 589);
    form.Show();
    EXPECT_EQ(Widget(form)->size(), QSize(589, 374));
    // The control is not told of this size, so the next two checks pass only if it takes the
    // window's real one.
    Widget(form)->resize(500, 300); // as a window manager may
    EXPECT_EQ(form.ClientWidth(), 500);
    EXPECT_EQ(form.ClientHeight(), 300);
    form.SetClientWidth(320);
    EXPECT_EQ(Widget(form)->width(), 320);
    // The form's own width is the outer one: the client width plus what the backend reports for
    // the frame.
    EXPECT_EQ(form.Width(), 320 + CurrentBackend().FrameSize(form).Width);
}

TEST_F(QtBackendTest, centredFormIsCentredWhenFirstShownAndThenStaysPut)
{
    form.SetPosition(TPosition::poScreenCenter);
    // Without a border the window's position is that of its client area, so the expected point
    // needs no allowance for a frame.
    form.SetBorderStyle(TBorderStyle::bsNone);
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    form.Show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a screen of 800 x 600 at the origin this is (800 - 200) / 2 = 300 and (600 - 100) / 2 =
    // 250.
    EXPECT_EQ(Widget(form)->pos(),
        QPoint(screen.x() + (screen.width() - 200) / 2, screen.y() + (screen.height() - 100) / 2));
    Widget(form)->move(10, 20); // the player drags it
    form.Hide();
    // The new width would also give a different centre, but the form must stay where the player
    // left it.
    form.SetClientWidth(220);
    form.Show();
    EXPECT_EQ(Widget(form)->pos(), QPoint(10, 20));
}

TEST_F(QtBackendTest, closingTheMainFormEndsTheMainLoop)
{
    // CreateForm fills this pointer in, so it can be used only after that call.
    TForm* main = nullptr;
    Application.CreateForm(main);
    bool closed = false;
    main->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    // Queued before Run, which blocks until the main form is closed.
    QTimer::singleShot(0, [&] { Widget(*main)->close(); });
    Application.Run();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Widget(*main)->isVisible());
    // Comes after the last use of the form, which is not deleted by the test itself.
    Application.DestroyForms();
}

TEST_F(QtBackendTest, beepsSayNothingWithoutASoundDevice)
{
    // Output to stderr is captured from here until it is read back below, so a complaint from the
    // sound code would show up as text.
    testing::internal::CaptureStderr();
    // 0 stands beside the two named types, so a plain beep is covered too.
    for (unsigned type : {MB_ICONASTERISK, MB_ICONHAND, 0u})
        MessageBeep(type);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(QtBackendTest, timerStopsTickingWhenDisabled)
{
    TTimer timer(&form);
    timer.SetInterval(1);
    int ticks = 0;
    QEventLoop loop;
    timer.OnTimer = [&](TObject*) {
        // The timer is disabled from inside its own handler, at the third tick, and the loop is
        // left at the same moment.
        if (++ticks == 3) {
            timer.SetEnabled(false);
            loop.quit();
        }
    };
    loop.exec();
    // At an interval of 1 ms, 100 ms leave room for many more ticks, so a timer still running
    // would raise the count above 3.
    QTest::qWait(100);
    EXPECT_EQ(ticks, 3);
}

} // namespace
