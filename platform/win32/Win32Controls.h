// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a form. Labels and pictures have no window of their own: their form draws them
// on its surface, in their order, which is how the falling word moves without a flicker. Buttons,
// the radio group and the memo are the system's own controls, child windows of the form, drawn
// in the system's visual style.
#pragma once

#include "Win32Headers.h"

#include <memory>
#include <vector>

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
    // The windows the Tab key visits in this control, in order, and the one it enters by.
    virtual std::vector<HWND> FocusChain() const { return {}; }
    virtual HWND FocusEntry() const;
    virtual bool Owns(HWND) const { return false; }
    // A notification (WM_COMMAND) from one of its windows.
    virtual void Command(HWND, WORD) { }
    // WM_CTLCOLOR* for one of its windows: the brush it is painted with, or nullptr.
    virtual HBRUSH Colour(HDC, HWND) { return nullptr; }
    // Its form went to a monitor of another resolution.
    virtual void ResolutionChanged() { ApplyAll(); }
    // Enter pressed while one of its windows has the keyboard: true when it took the key.
    virtual bool TakeReturn() { return false; }

protected:
    virtual void Apply(Change) { }
    // Call at the end of a derived constructor: applies every property once.
    void ApplyAll();

private:
    TControl& control_;
    FormPeer* host_;
};

// An arrow key while an item of a radio group has the keyboard; false for any other control.
bool MoveRadioChoice(ControlPeer& peer, HWND from, int step);

std::unique_ptr<Peer> MakeControlPeer(TControl& control, Win32Backend& backend);
