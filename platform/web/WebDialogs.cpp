// SPDX-License-Identifier: GPL-3.0-or-later
// ShowMessage in the page: the box is shown, and the page's events are handled until it is
// dismissed; only then does the call return, as the desktop's modal box does.
#include "WebBackend.h"
#include "WebConvert.h"

extern "C" {
void web_message_show(int id, const char* title, const char* text, int wrapWidth);
void web_message_close(int id);
}

namespace web
{

namespace
{

class MessageBox final : public WebTarget
{
public:
    MessageBox(WebBackend& backend, const std::string& text)
        : backend_(backend)
        , id_(backend.Register(*this))
    {
        backend_.BoxOpened();
        web_message_show(id_, Windows1252ToUtf8(Application.Title()).c_str(),
            MessageText(text).c_str(), MessageWrapWidth(backend.ScreenSize()));
    }
    ~MessageBox() override
    {
        web_message_close(id_);
        backend_.Unregister(id_);
        backend_.BoxClosed();
    }
    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    void Handle(const WebEvent& event) override
    {
        if (event.kind == WebDismiss)
            dismissed_ = true;
    }
    bool Dismissed() const { return dismissed_; }

private:
    WebBackend& backend_;
    int id_;
    bool dismissed_ = false;
};

} // namespace

void WebBackend::ShowMessage(const std::string& text)
{
    const MessageBox box(*this, text);
    RunUntil([&box] { return box.Dismissed(); });
}

} // namespace web
