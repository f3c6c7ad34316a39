// SPDX-License-Identifier: GPL-3.0-or-later
// Forms as top-level windows: their styles from the designs' borders and title-bar buttons, their
// placing (centred, or maximized on the work area), their surface, drawn through a buffer with
// the labels and pictures on it, modal loops of our own with the windows beneath disabled, and
// (in Win32Keyboard.cpp) the keyboard: Tab, Enter and Escape as a dialog has them.
#pragma once

#include "Win32Controls.h"
#include "platform/NarrowScreens.h"
#include "platform/Placement.h"

#include <optional>
#include <vector>

namespace win32
{

class Win32Backend;

// Where a window of that outer size, in device pixels, goes when centred on the primary screen.
Placement::Corner CentredOnScreen(int outerWidth, int outerHeight);

// A top-level window of the program's own class, which hands its messages to this.
class TopWindow
{
public:
    virtual ~TopWindow() = default;
    virtual LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // A key message for the window or one of its controls, before it is dispatched: true when
    // taken.
    virtual bool PreTranslate(const MSG&) { return false; }

    static HWND Make(TopWindow& handler, const wchar_t* title, DWORD style, DWORD exStyle);
    static TopWindow* Of(HWND window);
};

// The program's other visible windows, disabled while a modal window is above them, until
// destroyed or told to enable them again.
class DisabledWindows
{
public:
    explicit DisabledWindows(HWND above);
    ~DisabledWindows();
    DisabledWindows(const DisabledWindows&) = delete;
    DisabledWindows& operator=(const DisabledWindows&) = delete;
    // Before the modal window hides, so that Windows gives the activation back to the one beneath.
    void Enable();

private:
    std::vector<HWND> windows_;
};

class FormPeer final : public ControlPeer, public TopWindow
{
public:
    FormPeer(TForm& form, Win32Backend& backend);
    ~FormPeer() override;

    void Update(Change what) override;
    std::optional<TSize> ClientSize() const override;

    TForm& Form() const { return form_; }
    HWND Window() const { return window_; }
    UINT Dpi() const { return dpi_; }
    // Outer size less client size, in the designs' pixels.
    TSize FrameSize() const;

    void Adopt(ControlPeer* child);
    void Release(ControlPeer* child);
    // Has that part of the client area, in device pixels as laid out, painted again.
    void Invalidate(const RECT& area);
    // Device pixels of the screen per device pixel laid out: below 1 for a form that fills a
    // narrow screen (FitToScreen), which is drawn scaled down, once its client size has been asked
    // for its layout; 1 otherwise.
    double Scale() const { return scale_; }

    // Runs events until the form has a modal result, the other windows disabled meanwhile.
    void RunModal();

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    bool PreTranslate(const MSG& message) override;

private:
    DWORD Style() const;
    DWORD ExStyle() const;
    // The client area's size on the screen, in device pixels, before any scaling.
    std::optional<SIZE> DeviceClientSize() const;
    ScreenFit FitOf(SIZE device) const;
    // The client size, in device pixels, that a maximized form has once shown: its monitor's work
    // area less the frame, the borders of a maximized window lying beyond the work area.
    SIZE MaximizedClient() const;
    RECT MaximizedWindow() const;
    bool FixedMaximized() const;
    void ApplyStyle();
    void ApplyBounds();
    void PlaceNormalMaximized();
    // Outer size in device pixels of a client area of that size in the designs' pixels.
    TSize OuterSize(TSize client, UINT dpi) const;
    void FitResolution(TSize client);
    void ApplyVisibility();
    void ShowFormWindow();
    void HideFormWindow();
    void Centre();
    void Paint();
    void PaintOn(HDC dc, const RECT& area);
    ControlPeer* DrawnAt(POINT point) const;
    ControlPeer* ChildOwning(HWND window) const;
    ControlPeer* PeerOf(const TControl& control) const;
    void FocusFirst();

    TForm& form_;
    Win32Backend& backend_;
    HWND window_ = nullptr;
    UINT dpi_;
    std::vector<ControlPeer*> children_;
    bool shown_ = false;
    std::optional<SIZE> lastClient_; // device pixels, while not minimized
    HWND focus_ = nullptr; // the control that had the keyboard when the form was left
    ControlPeer* pressed_ = nullptr;
    HBITMAP buffer_ = nullptr;
    SIZE bufferSize_ {};
    SolidBrush background_;
    // The scale of the client size last reported, or of the size last taken once shown.
    mutable double scale_ = 1;
};

} // namespace win32
