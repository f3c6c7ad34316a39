// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebControls.h"

#include "WebBackend.h"
#include "WebConvert.h"
#include "WebForms.h"
#include "platform/StandIns.h"

#include <cstdlib>

extern "C" {
// Mirrors each control in an element of the page and brings the player's actions back to it. On
// the way out, Update sends the properties that the kinds share, then hands every change to the
// kind's Apply, which reads the control's current values. On the way back, the backend finds the
// peer by the element's number and calls Handle, which calls the control's own method. The form's
// peer has to exist before those of its controls, because their constructor asks it for its
// number.
void web_control_create(int id, int form, const char* kind, const char* name);
void web_control_destroy(int id);
void web_element_name(int id, const char* name);
void web_control_place(int id, int left, int top, int width, int height);
void web_control_show(int id, int visible);
void web_control_font(
    int id, const char* family, int size, int bold, int italic, int underline, const char* colour);
void web_control_background(int id, const char* colour);
void web_control_hand(int id, int hand);
void web_button_caption(int id, const char* text);
void web_image_picture(
    int id, const std::uint8_t* bytes, int length, int width, int height, const char* twice);
void web_radio_caption(int id, const char* text);
void web_radio_items(int id, const char* items);
void web_radio_index(int id, int index);
void web_memo_text(int id, const char* text);
void web_memo_style(int id, int wrap, int scrollBars);
char* web_memo_typed(int id);
}

namespace web
{

namespace
{

// Keeps the base's Handle, so a click on the picture becomes the control's Click.
class ImagePeer final : public WebControlPeer
{
public:
    ImagePeer(TImage& image, WebBackend& backend)
        : WebControlPeer(image, backend, "image")
        , image_(image)
    {
    }

protected:
    void Apply(Change what) override
    {
        if (what != Change::Picture)
            return;
        // The page decodes the JPEG itself; the rendering at twice the size is a file beside the
        // page, for a picture read from the program's resources.
        const TJPEGImage& graphic = image_.Picture()->Graphic();
        const std::string twice = graphic.ResourceName().empty()
            ? std::string()
            : "pictures/" + graphic.ResourceName() + "@2x.jpg";
        const auto bytes = graphic.Bytes();
        // The length goes with the pointer because JPEG data can contain zero bytes, which would
        // end a C string early.
        web_image_picture(Id(), bytes.data(), static_cast<int>(bytes.size()), graphic.Width(),
            graphic.Height(), twice.c_str());
    }

private:
    TImage& image_;
};

class ButtonPeer final : public WebControlPeer
{
public:
    ButtonPeer(TButton& button, WebBackend& backend)
        : WebControlPeer(button, backend, "button")
        , button_(button)
    {
    }

protected:
    void Apply(Change what) override
    {
        if (what == Change::Caption)
            web_button_caption(Id(), Windows1252ToUtf8(button_.Caption()).c_str());
    }

private:
    TButton& button_;
};

// Its Handle replaces the base's, so a plain click does nothing here and only a choice counts.
class RadioGroupPeer final : public WebControlPeer
{
public:
    RadioGroupPeer(TRadioGroup& group, WebBackend& backend)
        : WebControlPeer(group, backend, "radiogroup")
        , group_(group)
    {
    }

    void Handle(const WebEvent& event) override
    {
        if (event.kind != WebChoose)
            return;
        // If item 2 is chosen while a box is open and the group's index is 0, the group keeps 0
        // and the page is told 0 again.
        if (TakesInput())
            group_.SetItemIndex(event.a);
        else // the page shows the choice it still has
            web_radio_index(Id(), group_.ItemIndex());
    }

protected:
    void Apply(Change what) override
    {
        switch (what) {
        case Change::Caption:
            web_radio_caption(Id(), Windows1252ToUtf8(group_.Caption()).c_str());
            break;
        case Change::Items:
            web_radio_items(Id(), JoinLines(group_.Items()).c_str());
            // The index follows the items because it refers to the rows just sent; after a change
            // of items alone, the page would otherwise have no word of which one is chosen.
            [[fallthrough]];
        case Change::ItemIndex:
            web_radio_index(Id(), group_.ItemIndex());
            break;
        default:
            break;
        }
    }

private:
    TRadioGroup& group_;
};

// Lines travel both ways: Apply sends them joined into one text, and Handle splits the typed text
// back into lines for the control.
class MemoPeer final : public WebControlPeer
{
public:
    MemoPeer(TMemo& memo, WebBackend& backend)
        : WebControlPeer(memo, backend, "memo")
        , memo_(memo)
    {
    }

    void Handle(const WebEvent& event) override
    {
        if (event.kind != WebEdit)
            return;
        // The event says only that something was typed, so the text itself is asked for here.
        char* typed = web_memo_typed(Id());
        memo_.TextEdited(SplitLines(typed));
        // The text is a C allocation that the caller has to free; SplitLines has copied the lines
        // out of it by now.
        std::free(typed);
    }

protected:
    void Apply(Change what) override
    {
        switch (what) {
        case Change::Lines:
            web_memo_text(Id(), JoinLines(memo_.Lines()).c_str());
            break;
        case Change::Style:
            web_memo_style(Id(), memo_.WordWrap(), memo_.ScrollBars());
            break;
        // The base sends no colour, so the memo sends its own background.
        case Change::Color:
            web_control_background(Id(), CssColour(memo_.Color()).c_str());
            break;
        default:
            break;
        }
    }

private:
    TMemo& memo_;
};

} // namespace

WebControlPeer::WebControlPeer(TControl& control, WebBackend& backend, const char* kind)
    : control_(control)
    , backend_(backend)
    , id_(backend.Register(*this))
{
    // The number was registered in the initializer list, so the element has from the start the one
    // its events will carry. The form's number tells the page which panel it belongs to.
    web_control_create(id_, HostPeer<WebFormPeer>(control).Id(), kind, control.Name().c_str());
    name_ = control.Name();
}

WebControlPeer::~WebControlPeer()
{
    // The element goes before its number is released; events already queued for it then find no
    // target and are dropped.
    web_control_destroy(id_);
    backend_.Unregister(id_);
}

void WebControlPeer::Update(Change what)
{
    // Controls are named once made; the element carries the name from then on.
    if (control_.Name() != name_) {
        // The name has no case of its own in the switch, so each update compares it and sends it
        // only when it differs.
        name_ = control_.Name();
        web_element_name(id_, name_.c_str());
    }
    switch (what) {
    case Change::Bounds:
        web_control_place(
            id_, control_.Left(), control_.Top(), control_.Width(), control_.Height());
        break;
    case Change::Visible:
        web_control_show(id_, control_.Visible());
        break;
    case Change::Font: {
        const TFont& font = control_.Font();
        web_control_font(id_, std::string(StandInFont(font.Name)).c_str(), FontSize(font),
            (font.Style & fsBold) != 0, (font.Style & fsItalic) != 0,
            (font.Style & fsUnderline) != 0, CssColour(font.Color).c_str());
        break;
    }
    case Change::Cursor:
        // Only the hand is told apart; every other cursor is sent as 0.
        web_control_hand(id_, control_.Cursor() == TCursor::crHandPoint);
        break;
    default:
        break;
    }
    // Tab positions are numbered across the whole form, so a change to one control can move the
    // others, and the form's peer works them all out again.
    if (what == Change::Style || what == Change::Visible || what == Change::Items)
        HostPeer<WebFormPeer>(control_).ArrangeTabStops();
    // Called for every change, including those the switch has dealt with, so a kind can add to
    // them.
    Apply(what);
}

bool WebControlPeer::TakesInput() const
{
    // A control without a parent takes no input, since the backend answers false for a null form.
    return backend_.TakesInput(control_.Parent());
}

void WebControlPeer::Handle(const WebEvent& event)
{
    // A click that comes too late is simply dropped; unlike a radio group's choice, nothing is
    // sent back to the page.
    if (event.kind == WebClick && TakesInput())
        control_.Click();
}

// The peer classes are private to this unit, so these functions are the way for the backend to
// make them.
std::unique_ptr<Peer> MakeImagePeer(TImage& image, WebBackend& backend)
{
    return std::make_unique<ImagePeer>(image, backend);
}

std::unique_ptr<Peer> MakeButtonPeer(TButton& button, WebBackend& backend)
{
    return std::make_unique<ButtonPeer>(button, backend);
}

std::unique_ptr<Peer> MakeRadioGroupPeer(TRadioGroup& group, WebBackend& backend)
{
    return std::make_unique<RadioGroupPeer>(group, backend);
}

std::unique_ptr<Peer> MakeMemoPeer(TMemo& memo, WebBackend& backend)
{
    return std::make_unique<MemoPeer>(memo, backend);
}

} // namespace web
