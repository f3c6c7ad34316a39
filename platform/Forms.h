// SPDX-License-Identifier: GPL-3.0-or-later
// Windows (forms), the screen, the application with its event loop, message boxes and sounds.
#pragma once

#include "Controls.h"

#include <memory>
#include <string>
#include <vector>

enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum class TPosition { poDesigned, poScreenCenter };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TCloseAction { caNone, caHide };
enum TShiftState : unsigned { ssNone = 0, ssShift = 1, ssAlt = 2, ssCtrl = 4 };

constexpr Word VK_TAB = 0x09;
constexpr Word VK_RETURN = 0x0D;
constexpr Word VK_ESCAPE = 0x1B;
constexpr Word VK_SPACE = 0x20;
constexpr Word VK_LEFT = 0x25;
constexpr Word VK_UP = 0x26;
constexpr Word VK_RIGHT = 0x27;
constexpr Word VK_DOWN = 0x28;
constexpr Word VK_F1 = 0x70;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TKeyEvent = std::function<void(TObject* sender, Word& key, unsigned shift)>;

class TForm;

// Measures text in its form's font.
class TCanvas
{
public:
    explicit TCanvas(const TForm& form)
        : form_(form)
    {
    }
    int TextWidth(std::string_view text) const;

private:
    const TForm& form_;
};

class TForm : public TControl
{
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // The client area as the desktop reports it now.
    int ClientWidth() const { return ClientSize().Width; }
    int ClientHeight() const { return ClientSize().Height; }
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    // The client size asked for (by SetClientWidth, SetClientHeight or SetBounds), whatever the
    // desktop made of it: what a backend sizes the form's window by.
    TSize RequestedClientSize() const { return client_; }
    // Width and Height are the outer size, frame included.
    int Width() const override;
    int Height() const override;
    void SetBounds(int left, int top, int width, int height) override;

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    unsigned BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(unsigned icons);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    bool DoubleBuffered() const { return doubleBuffered_; }
    void SetDoubleBuffered(bool on) { doubleBuffered_ = on; }

    TCanvas* Canvas() { return &canvas_; }

    // Fires OnShow, then shows the form.
    void Show();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;
    TKeyEvent OnKeyDown;

    // Shows the form above the others and runs events until its modal result is set, by code
    // (the window closes once the running handler returns) or by closing it from its title bar
    // (mrCancel). OnShow runs first, while the form is still hidden; OnClose runs before it hides.
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);
    bool Modal() const { return modal_; }
    // What the title bar's close box does: ends a modal form with mrCancel, hides any other, and
    // ends the program when this is the main form.
    void Close();

    // Entry points for events: OnCreate (run once the form's controls are made) and a key press.
    void DoCreate();
    void DoKeyDown(Word key, unsigned shift);

private:
    TSize ClientSize() const;
    void CloseModal();
    // Runs OnShow; should it throw, the window stays off the screen.
    void RunShowHandler();

    std::string caption_;
    TSize client_ {};
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = TPosition::poDesigned;
    TWindowState windowState_ = TWindowState::wsNormal;
    bool doubleBuffered_ = false;
    int modalResult_ = mrNone;
    bool modal_ = false;
    TCanvas canvas_;
};

// The keys a form answers as a dialog does, alike on every desktop. A backend reports Tab, Enter
// and Escape with the control that has the keyboard (nullptr: the form itself) and does what
// comes back:
// - Tab, Shift+Tab: the keyboard goes to the next (previous) Tab stop, round the form, from the
//   control that has it, or else to the first (last); a form with no stop leaves Tab to its key
//   handler.
// - Enter: presses the button that has the keyboard; in a memo it is the memo's (a new line);
//   otherwise it presses the form's default button.
// - Escape: presses the form's cancel button.
// With Ctrl or Alt held, or with nothing to press, the key goes on as any other does.
struct TDialogKey {
    enum Action { Pass, Press, Focus } action = Pass;
    // The button to press, the control to give the keyboard to.
    TControl* target = nullptr;
    bool operator==(const TDialogKey&) const = default;
};
TDialogKey DialogKey(const TForm& form, Word key, unsigned shift, TControl* focused);
// The controls of the form that Tab stops at, in Tab order (InTabOrder): its visible buttons,
// memos and radio groups with items.
std::vector<TControl*> TabStops(const TForm& form);
// The form's visible button of that role (TButton::Default, TButton::Cancel), the first made
// first; nullptr when it has none.
TButton* DialogButton(const TForm& form, bool (TButton::*role)() const);

// Throws: a control was made on a form that the backend in use did not make.
[[noreturn]] void NoHostPeer();

// The peer of the form a control lies on, of the backend's own type `FormPeer`: what the
// control's own peer is made in. A control whose form has no such peer is a fault of the program.
template<class FormPeer> FormPeer& HostPeer(const TControl& control)
{
    const TForm* form = control.Parent();
    auto* peer = form ? dynamic_cast<FormPeer*>(form->GetPeer()) : nullptr;
    if (!peer)
        NoHostPeer();
    return *peer;
}

class TScreen
{
public:
    int Width() const;
    int Height() const;
    // The modal form on top, otherwise the main form.
    TForm* ActiveForm() const;

private:
    friend class TForm;
    std::vector<TForm*> modalForms_;
};

extern TScreen Screen;

class TApplication
{
public:
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // Creates a form owned by the application; the first becomes the main form.
    template<class T> void CreateForm(T*& reference)
    {
        auto form = std::make_unique<T>(nullptr);
        reference = form.get();
        Adopt(std::move(form));
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs events until it closes.
    void Run();
    void Terminate();
    // Frees the forms, last created first.
    void DestroyForms();

private:
    void Adopt(std::unique_ptr<TForm> form);
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

extern TApplication Application;

constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONASTERISK = 0x40;

// A modal box centred on the screen, titled with the application's title, with an "OK" button
// that Enter and Escape press too; returns once it is dismissed.
void ShowMessage(const std::string& text);
// The lines a message box shows: its text cut at each CR LF, CR or LF, a break at the very end
// leaving an empty last line.
std::vector<std::string> MessageLines(std::string_view text);
// The width past which a message box wraps a line: half the screen's.
int MessageWrapWidth(TSize screen);
// Starts the system sound of that kind and returns at once.
void MessageBeep(unsigned type);
// Gives the controls the desktop's own visual style.
void InitCommonControls();
