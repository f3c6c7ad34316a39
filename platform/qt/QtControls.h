// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets behind the controls: the peer that every control's widget has, the form's and the
// labels' included, and the controls that Qt draws for us (push buttons, the radio group, the
// memo) or that only show a picture. Each peer owns its widget, reads the control's properties
// back when told one changed, and turns the player's input into the control's events.
#pragma once

#include "platform/Forms.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace qt
{

class QtBackend;
class FormPeer;

class ControlPeer : public Peer
{
public:
    // `form` is the peer of the control's form, nullptr for a form.
    ControlPeer(TControl& control, QWidget* widget, FormPeer* form);
    ~ControlPeer() override;

    void Update(Change what) override;

    QWidget* Widget() const { return widget_; }
    TControl& Control() const { return control_; }
    // The widgets the Tab key visits in this control, in order.
    virtual std::vector<QWidget*> FocusChain() const { return {}; }
    // The widget that takes the focus when Tab enters the control.
    virtual QWidget* FocusEntry() const;
    // Another control of the form was moved, resized, shown or hidden.
    virtual void SiblingPlaced() { }

protected:
    // What a change means for this kind of control beyond geometry, visibility, font and cursor.
    virtual void Apply(Change) { }
    FormPeer* Form() const { return form_; }

private:
    friend class FormPeer;
    TControl& control_;
    QPointer<QWidget> widget_;
    FormPeer* form_;
};

// The peers of the controls that Qt draws for us or that show a picture.
std::unique_ptr<Peer> MakeImagePeer(TImage& image, FormPeer& form);
std::unique_ptr<Peer> MakeButtonPeer(TButton& button, FormPeer& form);
std::unique_ptr<Peer> MakeRadioGroupPeer(TRadioGroup& group, FormPeer& form);
std::unique_ptr<Peer> MakeMemoPeer(TMemo& memo, FormPeer& form);

} // namespace qt
