// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"

#include <algorithm>

// Forms hold their state here and pass the work of the desktop to the current backend, either
// directly or as Changed notices to the form's peer. Application frees the forms it has adopted,
// while Screen keeps plain pointers to the modal ones, which TForm adds and removes itself. A
// modal form ends through its modal result: ShowModal waits in the backend's loop, then lets
// OnClose accept or refuse. DialogKey only decides what a key means and leaves the acting to its
// caller.
TScreen Screen;
TApplication Application;

int TCanvas::TextWidth(std::string_view text) const
{
    return CurrentBackend().TextWidth(form_.Font(), text);
}

TForm::TForm(TComponent* owner)
    : TControl(owner, nullptr)
    , canvas_(*this)
{
    // Controls start out visible, so the form is marked hidden before its peer is made.
    SetVisible(false);
    AttachPeer();
}

TForm::~TForm()
{
    // The controls go before the form's own window, which holds theirs.
    DestroyComponents();
    // Screen holds bare pointers, so a form left in the list would dangle and ActiveForm could
    // return it.
    std::erase(Screen.modalForms_, this);
}

void TForm::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    Changed(Change::Caption);
}

TSize TForm::ClientSize() const
{
    // The peer's answer wins when it has one; otherwise the size last asked for stands in.
    if (const Peer* peer = GetPeer()) {
        if (auto size = peer->ClientSize())
            return *size;
    }
    return client_;
}

void TForm::SetClientWidth(int width)
{
    client_.Width = width;
    Changed(Change::Bounds);
}

void TForm::SetClientHeight(int height)
{
    client_.Height = height;
    Changed(Change::Bounds);
}

int TForm::Width() const
{
    return ClientSize().Width + CurrentBackend().FrameSize(*this).Width;
}

int TForm::Height() const
{
    return ClientSize().Height + CurrentBackend().FrameSize(*this).Height;
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    // The bounds are outer ones but the client size is what is kept: a width of 320 with a frame
    // of 8 stores 312, and Width() adds the frame back.
    const TSize frame = CurrentBackend().FrameSize(*this);
    left_ = left;
    top_ = top;
    client_ = {width - frame.Width, height - frame.Height};
    width_ = width;
    height_ = height;
    Changed(Change::Bounds);
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    Changed(Change::Style);
}

void TForm::SetBorderIcons(unsigned icons)
{
    borderIcons_ = icons;
    Changed(Change::Style);
}

void TForm::SetPosition(TPosition position)
{
    position_ = position;
    Changed(Change::Style);
}

void TForm::SetWindowState(TWindowState state)
{
    windowState_ = state;
    Changed(Change::Style);
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    Changed(Change::ModalResult);
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::DoKeyDown(Word key, unsigned shift)
{
    // The handler gets this function's own copy of the key by reference, so a change it makes does
    // not reach the caller.
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TForm::Show()
{
    // A form already on show does not run OnShow again.
    if (Visible())
        return;
    RunShowHandler();
    SetVisible(true);
}

void TForm::RunShowHandler()
{
    Changed(Change::Showing);
    try {
        if (OnShow)
            OnShow(this);
    } catch (...) {
        // The backend may have put the window on the screen already, to learn its size there.
        Changed(Change::Visible);
        throw;
    }
}

int TForm::ShowModal()
{
    modalResult_ = mrNone;
    modal_ = true;
    Screen.modalForms_.push_back(this);
    // A destructor does the clean-up so that an exception from OnShow, OnClose or the modal loop
    // also takes the form off the list and hides it.
    struct Leave {
        TForm& form;
        ~Leave()
        {
            form.modal_ = false;
            std::erase(Screen.modalForms_, &form);
            form.SetVisible(false);
        }
    } leave {*this};

    RunShowHandler();
    SetVisible(true);
    for (;;) {
        // OnShow may already have set a result; the loop is then skipped, but OnClose is still
        // asked.
        if (modalResult_ == mrNone)
            CurrentBackend().RunModalLoop(*this);
        TCloseAction action = TCloseAction::caHide;
        if (OnClose)
            OnClose(this, action);
        if (action != TCloseAction::caNone)
            break;
        // Without this reset a refused close would skip the loop and call OnClose again at once.
        modalResult_ = mrNone;
    }
    // The result is read before `leave` hides the form.
    return modalResult_;
}

void TForm::Close()
{
    // OnClose is not called here: ShowModal calls it once its loop returns, so each attempt asks
    // once.
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    TCloseAction action = TCloseAction::caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == TCloseAction::caNone)
        return;
    if (Application.MainForm() == this)
        Application.Terminate();
    Hide();
}

std::vector<TControl*> TabStops(const TForm& form)
{
    std::vector<TControl*> stops;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* control = dynamic_cast<TControl*>(form.Components(i));
        // Timers are owned components too, but fail the cast to TControl.
        if (!control || control->Parent() != &form || !control->Visible())
            continue;
        const auto* group = dynamic_cast<const TRadioGroup*>(control);
        if (dynamic_cast<TButton*>(control) || dynamic_cast<TMemo*>(control)
            || (group && !group->Items().empty()))
            stops.push_back(control);
    }
    return InTabOrder(std::move(stops), [](TControl* c) -> const TControl& { return *c; });
}

TButton* DialogButton(const TForm& form, bool (TButton::*role)() const)
{
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* button = dynamic_cast<TButton*>(form.Components(i));
        if (button && button->Parent() == &form && (button->*role)() && button->Visible())
            return button;
    }
    return nullptr;
}

TDialogKey DialogKey(const TForm& form, Word key, unsigned shift, TControl* focused)
{
    if (shift & (ssCtrl | ssAlt))
        return {};
    switch (key) {
    case VK_TAB: {
        const auto stops = TabStops(form);
        if (stops.empty())
            return {};
        const bool backwards = (shift & ssShift) != 0;
        const auto count = static_cast<long>(stops.size());
        const auto at = std::find(stops.begin(), stops.end(), focused);
        // With no stop focused, the start is chosen so that one step lands on an end: forwards -1
        // becomes 0, backwards 0 becomes -1, which wraps to the last.
        long index = at == stops.end() ? (backwards ? 0 : -1) : at - stops.begin();
        // In C++ the remainder of a negative number is not positive, hence the added count: with 3
        // stops, -1 gives -1 + 3 = 2.
        index = ((index + (backwards ? -1 : 1)) % count + count) % count;
        return {TDialogKey::Focus, stops[static_cast<std::size_t>(index)]};
    }
    case VK_RETURN: {
        // A focused button comes before the default one, so Enter presses what the player has
        // selected.
        if (auto* button = dynamic_cast<TButton*>(focused))
            return {TDialogKey::Press, button};
        if (dynamic_cast<TMemo*>(focused))
            return {};
        if (TButton* button = DialogButton(form, &TButton::Default))
            return {TDialogKey::Press, button};
        return {};
    }
    case VK_ESCAPE:
        if (TButton* button = DialogButton(form, &TButton::Cancel))
            return {TDialogKey::Press, button};
        return {};
    default:
        return {};
    }
}

int TScreen::Width() const
{
    return CurrentBackend().ScreenSize().Width;
}

int TScreen::Height() const
{
    return CurrentBackend().ScreenSize().Height;
}

TForm* TScreen::ActiveForm() const
{
    return modalForms_.empty() ? Application.MainForm() : modalForms_.back();
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    // Set before OnCreate runs, so the handler can already find the main form.
    if (!mainForm_)
        mainForm_ = form.get();
    form->DoCreate();
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    CurrentBackend().RunMainLoop(*mainForm_);
}

void TApplication::Terminate()
{
    CurrentBackend().Terminate();
}

void TApplication::DestroyForms()
{
    // Cleared first, so that MainForm() returns nullptr while the forms are being destroyed.
    mainForm_ = nullptr;
    while (!forms_.empty())
        forms_.pop_back();
}

void ShowMessage(const std::string& text)
{
    CurrentBackend().ShowMessage(text);
}

std::vector<std::string> MessageLines(std::string_view text)
{
    // Starting with one empty line keeps back() valid and makes an empty text give one line.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR LF counts as one break, but LF CR as two: "a\n\rb" gives "a", "" and "b".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

int MessageWrapWidth(TSize screen)
{
    return screen.Width / 2;
}

void MessageBeep(unsigned type)
{
    CurrentBackend().MessageBeep(type);
}

void InitCommonControls()
{
    CurrentBackend().InitCommonControls();
}
