// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"

#include <algorithm>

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
    SetVisible(false);
    AttachPeer();
}

TForm::~TForm()
{
    // The controls go before the form's own window, which holds theirs.
    DestroyComponents();
    std::erase(Screen.modalForms_, this);
}

void TForm::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    Changed(Change::Caption);
}

TSize TForm::ClientSize() const
{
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
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TForm::Show()
{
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
        if (modalResult_ == mrNone)
            CurrentBackend().RunModalLoop(*this);
        TCloseAction action = TCloseAction::caHide;
        if (OnClose)
            OnClose(this, action);
        if (action != TCloseAction::caNone)
            break;
        modalResult_ = mrNone;
    }
    return modalResult_;
}

void TForm::Close()
{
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
    mainForm_ = nullptr;
    while (!forms_.empty())
        forms_.pop_back();
}

void ShowMessage(const std::string& text)
{
    CurrentBackend().ShowMessage(text);
}

void MessageBeep(unsigned type)
{
    CurrentBackend().MessageBeep(type);
}

void InitCommonControls()
{
    CurrentBackend().InitCommonControls();
}
