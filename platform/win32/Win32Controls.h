// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a form. Labels and pictures have no window of their own: their form draws them
// on its surface, in their order, which is how the falling word moves without a flicker. Buttons,
// the radio group and the memo are the system's own controls, child windows of the form, drawn
// in the system's visual style.
#pragma once

#include "Win32Headers.h"

#include <memory>
#include <vector>

namespace win32
{

class FormPeer;
class Win32Backend;

// A brush of one colour, made again when the colour changes.
class SolidBrush
{
public:
    SolidBrush() = default;
    ~SolidBrush();
    SolidBrush(const SolidBrush&) = delete;
    SolidBrush& operator=(const SolidBrush&) = delete;
    HBRUSH Of(COLORREF colour);

private:
    HBRUSH brush_ = nullptr;
    COLORREF colour_ = 0;
};

class ControlPeer : public Peer
{
public:
    // `host` is the peer of the control's form, nullptr for a form.
    ControlPeer(TControl& control, FormPeer* host);
    ~ControlPeer() override;

    void Update(Change what) override;

    TControl& Control() const { return control_; }
    FormPeer* Host() const { return host_; }
    void LeaveHost() { host_ = nullptr; }
    // The control's rectangle in its form's client area, in device pixels.
    RECT Area() const;

    // Drawn by its form, with no window of its own.
    virtual bool Drawn() const { return false; }
    virtual void Paint(HDC) { }
    // The window that has the keyboard when the control is given it, or nullptr.
    virtual HWND FocusEntry() const { return nullptr; }
    virtual bool Owns(HWND) const { return false; }
    // A notification (WM_COMMAND) from one of its windows.
    virtual void Command(HWND, WORD) { }
    // WM_CTLCOLOR* for one of its windows: the brush it is painted with, or nullptr.
    virtual HBRUSH Colour(HDC, HWND) { return nullptr; }
    // Its form went to a monitor of another resolution.
    virtual void ResolutionChanged() { ::ApplyAll(*this); }

protected:
    virtual void Apply(Change) { }

private:
    TControl& control_;
    FormPeer* host_;
};

// An arrow key while an item of a radio group has the keyboard; false for any other control.
bool MoveRadioChoice(ControlPeer& peer, HWND from, int step);

std::unique_ptr<Peer> MakeLabelPeer(TLabel& label, FormPeer& host);
std::unique_ptr<Peer> MakeImagePeer(TImage& image, FormPeer& host);
std::unique_ptr<Peer> MakeButtonPeer(TButton& button, FormPeer& host);
std::unique_ptr<Peer> MakeRadioGroupPeer(TRadioGroup& group, FormPeer& host);
std::unique_ptr<Peer> MakeMemoPeer(TMemo& memo, FormPeer& host);

} // namespace win32
