// SPDX-License-Identifier: GPL-3.0-or-later
// The contract on the browser backend: the program of the cases, in a page of its own. What the
// player does is asked of the page (window.contractActions), where contract_page.py does it with
// the browser's own input events: keys, and clicks on the box's button and on a window's close
// box (WebContract.js). The outcomes go back to the page, window.contractResults, and
// body[data-contract] says when all are in.
#include "platform/web/WebBackend.h"
#include "platform/web/WebConvert.h"
#include "tests/backends/Contract.h"
#include "tests/backends/PolledPlayer.h"

extern "C" {
void contract_ask(const char* kind, const char* what);
int contract_box_shown();
int contract_panel_shown(const char* title);
int contract_measure(const char* title, const char* caption, int what);
int contract_top_has_keyboard();
void contract_report(const char* name, const char* skipped, const char* failures);
void contract_done();
}

// The backend's classes, in the backend's own namespace.
namespace web
{
}
using namespace web;

namespace
{

std::string Utf8(const std::string& text)
{
    return MessageText(text);
}

class WebPlayer final : public PolledPlayer
{
public:
    std::string Name() const override { return "web"; }

    void Press(Key key) override { contract_ask("key", NameOf(key)); }
    void ClickOk() override { contract_ask("click", ".form.message button"); }
    void CloseBox(TForm& form) override { contract_ask("close", Utf8(form.Caption()).c_str()); }
    bool BoxShown() override { return contract_box_shown() != 0; }
    bool Shown(const TForm& form) override
    {
        return contract_panel_shown(Utf8(form.Caption()).c_str()) != 0;
    }
    TSize DesktopClient(const TForm& form) override
    {
        const std::string title = Utf8(form.Caption());
        return {contract_measure(title.c_str(), "", 0), contract_measure(title.c_str(), "", 1)};
    }
    std::optional<std::pair<int, int>> Ink(const TLabel& label) override
    {
        const std::string title = Utf8(label.Parent()->Caption());
        const std::string caption = Utf8(label.Caption());
        const int first = contract_measure(title.c_str(), caption.c_str(), 2);
        const int last = contract_measure(title.c_str(), caption.c_str(), 3);
        if (first == -1 && last == -1) {
            if (fail)
                fail("the label's text is not in the page");
            return std::nullopt;
        }
        return std::pair {first, last};
    }
    void Rescue() override
    {
        if (BoxShown())
            ClickOk();
        else if (TForm* form = Screen.ActiveForm())
            form->SetModalResult(mrCancel);
    }

protected:
    bool Ready() override { return contract_top_has_keyboard() != 0; }
};

} // namespace

int main()
{
    WebBackend backend;
    Application.SetTitle("Brozets");
    WebPlayer player;
    for (const ContractCase& c : ContractCases()) {
        Outcome outcome;
        RunCase(c, player, outcome);
        std::string failures;
        for (const std::string& failure : outcome.failures)
            failures += (failures.empty() ? "" : "\n") + Utf8(failure);
        contract_report(c.name, Utf8(outcome.skipped).c_str(), failures.c_str());
    }
    contract_done();
    return 0;
}
