// SPDX-License-Identifier: GPL-3.0-or-later
// A window as a panel of the page. A form that is to fill the screen fills the page, and asks for
// the whole screen before its show handler lays it out; its keys and its close box come back
// here as the form's events.
#pragma once

#include "WebEvent.h"
#include "platform/Forms.h"

namespace web
{

class WebBackend;

class WebFormPeer final : public Peer, public WebTarget
{
public:
    WebFormPeer(TForm& form, WebBackend& backend);
    ~WebFormPeer() override;

    void Update(Change what) override;
    std::optional<TSize> ClientSize() const override;
    void Handle(const WebEvent& event) override;

    int Id() const { return id_; }
    // Tells the page the form's Tab stops (TabStops), in order.
    void ArrangeTabStops();

private:
    bool Maximized() const { return form_.WindowState() == TWindowState::wsMaximized; }
    // The control of the page's element of that number, nullptr for none.
    TControl* ControlOf(int id) const;

    TForm& form_;
    WebBackend& backend_;
    int id_;
    std::string name_;
    bool askedFullScreen_ = false;
    // The client size a window that fills the page was shown with, which it keeps while shown.
    std::optional<TSize> shownClient_;
};

} // namespace web
