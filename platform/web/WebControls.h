// SPDX-License-Identifier: GPL-3.0-or-later
// The page's elements behind the controls. Each peer owns its element, reads the control's
// properties back when told one changed, and turns the player's clicks, choices and typing into
// the control's events.
#pragma once

#include "WebEvent.h"
#include "platform/Forms.h"

#include <memory>
#include <string>

namespace web
{

class WebBackend;

class WebControlPeer : public Peer, public WebTarget
{
public:
    // `kind` names the element: label, image, button, radiogroup or memo.
    WebControlPeer(TControl& control, WebBackend& backend, const char* kind);
    ~WebControlPeer() override;

    void Update(Change what) override;
    // A click on the element; other kinds of controls take other events.
    void Handle(const WebEvent& event) override;

    int Id() const { return id_; }
    TControl& Control() const { return control_; }

protected:
    // What a change means for this kind of control beyond place, visibility, font and cursor.
    virtual void Apply(Change) { }
    // Whether the player's input is still for this control (WebBackend::TakesInput).
    bool TakesInput() const;
    WebBackend& Backend() const { return backend_; }

private:
    TControl& control_;
    WebBackend& backend_;
    int id_;
    std::string name_;
};

// Labels are drawn in WebLabels.cpp.
std::unique_ptr<Peer> MakeLabelPeer(TLabel& label, WebBackend& backend);
std::unique_ptr<Peer> MakeImagePeer(TImage& image, WebBackend& backend);
std::unique_ptr<Peer> MakeButtonPeer(TButton& button, WebBackend& backend);
std::unique_ptr<Peer> MakeRadioGroupPeer(TRadioGroup& group, WebBackend& backend);
std::unique_ptr<Peer> MakeMemoPeer(TMemo& memo, WebBackend& backend);

} // namespace web
