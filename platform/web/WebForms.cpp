// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebForms.h"

#include "WebBackend.h"
#include "WebControls.h"
#include "WebConvert.h"

#include <algorithm>
#include <utility>

extern "C" {
// Shows each form as a panel of the page and handles the keys and close box that come back. Update
// sends the form's properties as they change; for a maximized form, Showing first asks for the
// full screen and waits, then Visible fixes the client size and shows the panel. That size holds
// until the form is hidden. Handle offers Tab, Enter and Escape to the dialog rules before the
// form's own key handler sees them.
void web_form_create(int id, const char* name);
void web_form_destroy(int id);
void web_element_name(int id, const char* name);
void web_form_caption(int id, const char* text);
void web_form_colour(int id, const char* css);
void web_form_client(int id, int width, int height);
void web_form_position(int id, int left, int top, int centred);
void web_form_show(int id, int modal, int maximized, int closeBox);
void web_form_hide(int id);
void web_form_fullscreen(int request);
void web_form_leave_fullscreen();
void web_control_tab(int id, int position);
void web_control_focus(int id);
}

namespace web
{

WebFormPeer::WebFormPeer(TForm& form, WebBackend& backend)
    : form_(form)
    , backend_(backend)
    , id_(backend.Register(*this))
{
    web_form_create(id_, form.Name().c_str());
}

WebFormPeer::~WebFormPeer()
{
    // A form destroyed while shown has not been through the hiding branch, so the full screen is
    // given up here.
    if (askedFullScreen_)
        web_form_leave_fullscreen();
    web_form_destroy(id_);
    backend_.Unregister(id_);
}

std::optional<TSize> WebFormPeer::ClientSize() const
{
    // A window that fills the screen fills the page: hidden, whatever size the page has now; once
    // shown, the size it was laid out for, drawn scaled should the page change size meanwhile.
    if (!Maximized())
        return std::nullopt;
    if (shownClient_)
        return shownClient_;
    const TSize page = backend_.ScreenSize();
    const TSize frame = backend_.FrameSize(form_);
    // A page of 1000 by 700 under a title bar of 26 leaves 1000 by 674; a page lower than the bar
    // gives 0, not a negative height.
    return TSize {std::max(0, page.Width - frame.Width), std::max(0, page.Height - frame.Height)};
}

void WebFormPeer::Update(Change what)
{
    // The name is given after the form is made; the page's panel carries it from then on.
    if (form_.Name() != name_) {
        name_ = form_.Name();
        web_element_name(id_, name_.c_str());
    }
    switch (what) {
    case Change::Caption:
        web_form_caption(id_, Windows1252ToUtf8(form_.Caption()).c_str());
        break;
    case Change::Color:
        web_form_colour(id_, CssColour(form_.Color()).c_str());
        break;
    case Change::Bounds:
    case Change::Style:
        web_form_client(id_, form_.ClientWidth(), form_.ClientHeight());
        web_form_position(
            id_, form_.Left(), form_.Top(), form_.Position() == TPosition::poScreenCenter);
        break;
    case Change::Showing:
        // Its show handler lays it out for the size it is about to have: the whole screen's,
        // once the browser has given it (or refused).
        if (Maximized() && !form_.Visible()) {
            // Set whatever the browser answers, as the reply is not examined; hiding or destroying
            // the form then asks to leave.
            askedFullScreen_ = true;
            const int request = backend_.NewRequest();
            web_form_fullscreen(request);
            // This wait dispatches nothing, so no click or timer tick runs a handler while the
            // form is half shown.
            backend_.AwaitReady(request);
        }
        break;
    case Change::Visible:
        if (form_.Visible()) {
            ArrangeTabStops();
            // shownClient_ is still empty on a first showing, so ClientSize measures the page now
            // and returns this stored value afterwards.
            if (Maximized())
                shownClient_ = ClientSize();
            web_form_client(id_, form_.ClientWidth(), form_.ClientHeight());
            // The close box appears only on a modal form whose border icons include the system
            // menu.
            web_form_show(id_, form_.Modal(), Maximized(),
                form_.Modal() && (form_.BorderIcons() & biSystemMenu) != 0);
        } else {
            // Forgotten so that the next showing measures the page afresh.
            shownClient_.reset();
            web_form_hide(id_);
            // Clearing the flag as it is read keeps the destructor from leaving the full screen a
            // second time.
            if (std::exchange(askedFullScreen_, false))
                web_form_leave_fullscreen();
        }
        break;
    default:
        break;
    }
}

void WebFormPeer::ArrangeTabStops()
{
    const auto stops = TabStops(form_);
    for (int i = 0; i < form_.ComponentCount(); ++i) {
        auto* control = dynamic_cast<TControl*>(form_.Components(i));
        const auto* peer
            = control ? dynamic_cast<const WebControlPeer*>(control->GetPeer()) : nullptr;
        if (!peer)
            continue;
        const auto at = std::find(stops.begin(), stops.end(), control);
        // With A and C as the stops, A gets 0, C gets 1, and a control B outside the list gets -1.
        web_control_tab(peer->Id(), at == stops.end() ? -1 : static_cast<int>(at - stops.begin()));
    }
}

TControl* WebFormPeer::ControlOf(int id) const
{
    // Number 0, a number no longer registered, or that of a form or timer gives a null peer; a
    // control of another form is refused below.
    const auto* peer = dynamic_cast<const WebControlPeer*>(backend_.Target(id));
    return peer && peer->Control().Parent() == &form_ ? &peer->Control() : nullptr;
}

void WebFormPeer::Handle(const WebEvent& event)
{
    if (!backend_.TakesInput(&form_))
        return;
    if (event.kind == WebClose) {
        form_.Close();
        return;
    }
    if (event.kind != WebKey)
        return;
    // Both names are read up to their terminating zero, which has to fit within the 24 bytes.
    const Word key = VirtualKey(event.key, event.code);
    const unsigned shift = static_cast<unsigned>(event.a);
    if (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) {
        const TDialogKey answer = DialogKey(form_, key, shift, ControlOf(event.b));
        if (answer.action == TDialogKey::Press) {
            answer.target->Click();
            return;
        }
        if (answer.action == TDialogKey::Focus) {
            // The key is used up even when the control has no element to focus.
            if (const auto* peer = dynamic_cast<const WebControlPeer*>(answer.target->GetPeer()))
                web_control_focus(peer->Id());
            return;
        }
    }
    // Tab, Enter and Escape also come here when the dialog rules neither press nor focus anything.
    if (key != 0)
        form_.DoKeyDown(key, shift);
}

} // namespace web
