// SPDX-License-Identifier: GPL-3.0-or-later
// The top-level window behind a form: its title-bar buttons and resizability, its size and place
// on the screen before and after the desktop frames it (each window manager and compositor tells
// that differently, or not at all), its showing in its window state, its modal loop, and (in
// QtKeyboard.cpp) the keyboard: its controls' focus chain, Tab, Enter and Escape.
#pragma once

#include "QtControls.h"

#include <QMargins>
#include <QRect>
#include <optional>
#include <vector>

class QEventLoop;

namespace qt
{

class QtBackend;

class FormPeer : public ControlPeer
{
public:
    FormPeer(TForm& form, QtBackend& backend);
    ~FormPeer() override;

    void Update(Change what) override;
    std::optional<TSize> ClientSize() const override;

    TForm& Form() const { return form_; }
    // Runs events until the form has a modal result.
    void RunModal();
    std::optional<TSize> MeasuredFrame() const { return frame_; }
    void MeasureFrame();
    // The client size a maximized form will have once shown: the screen's available area less
    // the frame the desktop puts around the window. What a hidden maximized form reports, so
    // that its show handler lays it out for the size it is about to have.
    TSize ClientSizeOnceShownMaximized() const;
    // Screen pixels per laid-out pixel: below 1 for a form that fills a narrow screen
    // (FitToScreen), once its client size has been asked for its layout; 1 otherwise.
    double Scale() const { return scale_; }
    // Where a control of the form lies in its widget, at the form's scale.
    QRect OnScreen(const TControl& control) const;
    // The window took another size: its controls are placed again if its scale changed with it.
    void Resized();

    // Tells the other controls that one was moved, resized, shown or hidden.
    void ControlPlaced(const ControlPeer& placed);
    void Adopt(ControlPeer* child);
    void Release(ControlPeer* child);
    // Puts the controls' widgets in Tab order: TabOrder first, then creation order.
    void ArrangeTabOrder();
    // The controls' widgets in Tab order, empty if none takes the focus.
    std::vector<QWidget*> FocusChain() const override;
    void FocusFirst();
    // Tab, Enter or Escape pressed on the form, as DialogKey has them, while `focused` has the
    // keyboard: true when taken.
    bool DialogKeyPressed(Word key, unsigned shift, TControl* focused);
    bool DialogKeyPressed(Word key, unsigned shift)
    {
        return DialogKeyPressed(key, shift, FocusedControl());
    }

private:
    // The client area's size on the screen, before any scaling.
    std::optional<TSize> DrawnClientSize() const;
    // Places the controls again at that scale, if it is a new one.
    void PlaceAt(double scale) const;
    std::optional<TSize> WaylandClientOnShow() const;
    ControlPeer* PeerOf(const TControl& control) const;
    // The control that has the keyboard, nullptr when none has it.
    TControl* FocusedControl() const;
    // Gives the control the keyboard: false when it cannot take it.
    bool FocusControl(const TControl& control);
    void ApplyFlags();
    void ApplyResizability(QSize client);
    // Whether the form may be maximized though its border may not resize it, on X.
    bool MaximizableOnly() const;
    void HoldSize(QSize client) const;
    void DropSteps() const;
    // The window behind the widget, with all its size hints.
    void MakeWindow() const;
    void ApplyBounds();
    void ApplyVisibility();
    // Puts the hidden window on the screen, in its state, with the keyboard.
    void ShowWindow();
    void ShowBeforeLayout();
    void ShowInState();
    void Centre();
    void PlaceMaximized();
    // The frame this form has or will have: measured once shown, asked of the desktop before.
    QMargins ExpectedFrame() const;
    // The frame the desktop tells for this form before it is shown, else the one it was last
    // shown with, else another form's.
    QMargins NormalFrame() const;
    bool FixedMaximized() const;
    // Whether ExpectedFrame is the frame the desktop gives this form rather than a guess.
    bool FrameKnown() const;
    void AwaitFrame(int tries);

    TForm& form_;
    QtBackend& backend_;
    std::vector<ControlPeer*> children_;
    QEventLoop* loop_ = nullptr;
    bool shown_ = false;
    std::optional<QPoint> placedAt_;
    std::optional<TWindowState> appliedState_;
    std::optional<TSize> frame_;
    mutable std::optional<TSize> waylandClient_;
    std::optional<QMargins> frameMargins_; // measured on the window as shown, in its last state
    std::optional<TWindowState> frameState_;
    mutable std::optional<QMargins> askedFrame_; // the desktop's answer before the first showing
    mutable bool frameAsked_ = false;
    bool recentre_ = false;
    bool shownBeforeLayout_ = false;
    // The scale of the client size last reported for a form that fills the screen: its controls'.
    mutable double scale_ = 1;
};

// Where a window of that size within that frame stands centred on the screen
// (Placement::Centred): the geometry of its inside.
QRect CentredGeometry(QSize size, QMargins frame);
// A frame of that outer size less the inner one, as most window managers draw it: borders of one
// width on every side and the title bar on top.
QMargins FrameMargins(TSize frame);

} // namespace qt
