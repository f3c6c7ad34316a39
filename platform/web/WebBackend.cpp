// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebBackend.h"

#include "WebControls.h"
#include "WebFonts.h"
#include "WebForms.h"
#include "WebTimer.h"
#include "platform/NarrowScreens.h"

extern "C" {
// Runs the program's windows on the page's events: each target has a number, and one blocking wait
// feeds every loop. An event goes from web_wait_event through RunUntil and Dispatch to the target
// registered under its number, whose Handle changes the state that the loop's condition reads.
// Modal windows, message boxes and the main program run the same loop with different conditions,
// so they nest on the call stack. AwaitReady instead takes one reply and dispatches nothing.
// Targets and requests draw their numbers from one counter, so the two cannot be confused.
int web_wait_event(web::WebEvent* event, int onlyKind, int onlyTarget);
int web_page_width();
int web_page_height();
void web_page_init(int narrowest, const char* version);
void web_forms_init(int titleHeight);
void web_controls_init();
void web_sounds_init();
void web_touch_init();
void web_words_init();
void web_words_fetch(const char* names, const char* folder, int request);
int web_setup_fragment(char* buffer, int size);
}

namespace web
{

namespace
{

// Where the teacher's files fetched from beside the page are put: a path relative to the
// in-memory files' root, so that a problem names the file as the teacher put it, words/NOMS.txt.
const char* const WordsFolder = "words";

} // namespace

WebBackend::WebBackend()
{
    Install();
    web_page_init(NarrowestScreenWidth, "Brozets " BROZETS_VERSION);
    web_forms_init(TitleHeight);
    web_controls_init();
    web_sounds_init();
    web_touch_init();
    web_words_init();
    LoadFonts(*this);
}

WebBackend::~WebBackend()
{
    // Peers call Unregister as they are destroyed, so the forms go here, while targets_ still
    // exists.
    Application.DestroyForms();
}

int WebBackend::Register(WebTarget& target)
{
    // Numbers count up from 1 and are not given out again, so an event queued for a destroyed
    // target cannot reach a newer one.
    const int id = nextId_++;
    // The map does not own the target, which has to unregister before it is destroyed.
    targets_.emplace(id, &target);
    return id;
}

void WebBackend::Unregister(int id)
{
    targets_.erase(id);
}

WebTarget* WebBackend::Target(int id) const
{
    const auto target = targets_.find(id);
    return target != targets_.end() ? target->second : nullptr;
}

bool WebBackend::TakesInput(const TForm* form) const
{
    // A count rather than a flag: with two boxes open, closing one leaves 1 and the forms stay
    // blocked.
    return openBoxes_ == 0 && form && Screen.ActiveForm() == form;
}

int WebBackend::NewRequest()
{
    return nextId_++;
}

void WebBackend::AwaitReady(int request)
{
    WebEvent event;
    web_wait_event(&event, WebReady, request);
}

void WebBackend::RunUntil(const std::function<bool()>& done)
{
    // Tested before the first wait, so a condition that already holds returns without needing an
    // event.
    while (!done()) {
        WebEvent event;
        web_wait_event(&event, 0, 0);
        Dispatch(event);
    }
}

void WebBackend::Dispatch(const WebEvent& event)
{
    // An event for a target gone meanwhile (a window destroyed, a box closed) is dropped.
    const auto target = targets_.find(event.target);
    // Handle may open or destroy windows and so change targets_; the iterator is not used once the
    // call has begun.
    if (target != targets_.end())
        target->second->Handle(event);
}

std::unique_ptr<Peer> WebBackend::CreateFormPeer(TForm& form)
{
    return std::make_unique<WebFormPeer>(form, *this);
}

std::unique_ptr<Peer> WebBackend::CreateLabelPeer(TLabel& label)
{
    return MakeLabelPeer(label, *this);
}

std::unique_ptr<Peer> WebBackend::CreateImagePeer(TImage& image)
{
    return MakeImagePeer(image, *this);
}

std::unique_ptr<Peer> WebBackend::CreateButtonPeer(TButton& button)
{
    return MakeButtonPeer(button, *this);
}

std::unique_ptr<Peer> WebBackend::CreateRadioGroupPeer(TRadioGroup& group)
{
    return MakeRadioGroupPeer(group, *this);
}

std::unique_ptr<Peer> WebBackend::CreateMemoPeer(TMemo& memo)
{
    return MakeMemoPeer(memo, *this);
}

std::unique_ptr<Peer> WebBackend::CreateTimerPeer(TTimer& timer)
{
    return std::make_unique<WebTimerPeer>(timer, *this);
}

int WebBackend::TextWidth(const TFont& font, std::string_view line)
{
    return MeasureText(font, line);
}

int WebBackend::LineHeight(const TFont& font)
{
    return FontLineHeight(font);
}

TSize WebBackend::ScreenSize()
{
    return {web_page_width(), web_page_height()};
}

TSize WebBackend::FrameSize(const TForm& form)
{
    if (form.BorderStyle() == TBorderStyle::bsNone)
        return {0, 0};
    // A client area of 300 by 200 takes 300 by 226 on the page.
    return {0, TitleHeight};
}

void WebBackend::RunModalLoop(TForm& form)
{
    // The result has to be mrNone on entry, or the loop ends at once.
    RunUntil([&form] { return form.ModalResult() != mrNone; });
}

void WebBackend::RunMainLoop(TForm&)
{
    terminated_ = false;
    RunUntil([this] { return terminated_; });
}

std::vector<std::filesystem::path> WebBackend::WordFolders(
    const std::vector<std::string>& listNames)
{
    std::string names;
    // The last name gets its line feed too: A and B are sent as "A\nB\n".
    for (const std::string& name : listNames)
        names += name + "\n";
    const int request = NewRequest();
    web_words_fetch(names.c_str(), WordsFolder, request);
    AwaitReady(request);
    return {WordsFolder};
}

std::string WebBackend::LinkedSetup()
{
    // Asked for its length first, then copied with its terminating zero.
    std::string fragment(static_cast<std::size_t>(web_setup_fragment(nullptr, 0)), '\0');
    if (!fragment.empty())
        web_setup_fragment(fragment.data(), static_cast<int>(fragment.size()) + 1);
    // For a fragment of 5 bytes the second call is given 6, its zero falling on the string's own
    // terminator.
    return fragment;
}

} // namespace web
