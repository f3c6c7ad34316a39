// SPDX-License-Identifier: GPL-3.0-or-later
// A label as the page draws it: its lines, each a line height of its font below the one before;
// opaque on its colour, or letting what lies beneath show.
#include "WebBackend.h"
#include "WebControls.h"
#include "WebConvert.h"

extern "C" {
void web_label_lines(int id, const char* lines, int lineHeight);
void web_control_background(int id, const char* colour);
}

namespace web
{

namespace
{

class LabelPeer final : public WebControlPeer
{
public:
    LabelPeer(TLabel& label, WebBackend& backend)
        : WebControlPeer(label, backend, "label")
        , label_(label)
    {
    }

protected:
    void Apply(Change what) override
    {
        switch (what) {
        case Change::Caption:
        case Change::Font:
            web_label_lines(
                Id(), JoinLines(label_.Lines()).c_str(), Backend().LineHeight(label_.Font()));
            break;
        case Change::Color:
            web_control_background(
                Id(), label_.Transparent() ? "" : CssColour(label_.Color()).c_str());
            break;
        default:
            break;
        }
    }

private:
    TLabel& label_;
};

} // namespace

std::unique_ptr<Peer> MakeLabelPeer(TLabel& label, WebBackend& backend)
{
    return std::make_unique<LabelPeer>(label, backend);
}

} // namespace web
