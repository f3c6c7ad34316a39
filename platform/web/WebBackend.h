// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend: the program's windows are panels of the page, its controls the page's own
// elements, its event loops one wait for the page's next event (suspended by Asyncify, so that
// ShowModal and ShowMessage block as on a desktop), its sounds WebAudio's.
#pragma once

#include "WebEvent.h"
#include "platform/Backend.h"
#include "platform/Forms.h"

#include <functional>
#include <unordered_map>

namespace web
{

class WebBackend : public Backend
{
public:
    // Sets the page up and waits for its fonts; installs itself as the backend in use, and puts
    // the previous one back when destroyed.
    WebBackend();
    ~WebBackend() override;

    // The height of a panel's title bar, in CSS pixels: what a window's frame is.
    static constexpr int TitleHeight = 26;

    // A target's number, which the page's elements and events carry.
    int Register(WebTarget& target);
    void Unregister(int id);
    // Handles the page's events until `done` says so.
    void RunUntil(const std::function<bool()>& done);
    // Whether the player's input for `form` (a click, a key, a choice, typing) is still for it when
    // its turn comes: not while a box or another modal window is above it. An event queued just
    // before one opened is dropped, as a desktop's modal window blocks it.
    bool TakesInput(const TForm* form) const;
    // A message box opening and closing.
    void BoxOpened() { ++openBoxes_; }
    void BoxClosed() { --openBoxes_; }
    // The target of that number, nullptr when there is none (any more).
    WebTarget* Target(int id) const;
    // A number for something to wait on, and the wait, which leaves every other event queued.
    int NewRequest();
    void AwaitReady(int request);

    std::unique_ptr<Peer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<Peer> CreateLabelPeer(TLabel& label) override;
    std::unique_ptr<Peer> CreateImagePeer(TImage& image) override;
    std::unique_ptr<Peer> CreateButtonPeer(TButton& button) override;
    std::unique_ptr<Peer> CreateRadioGroupPeer(TRadioGroup& group) override;
    std::unique_ptr<Peer> CreateMemoPeer(TMemo& memo) override;
    std::unique_ptr<Peer> CreateTimerPeer(TTimer& timer) override;
    int TextWidth(const TFont& font, std::string_view line) override;
    int LineHeight(const TFont& font) override;
    TSize ScreenSize() override;
    TSize FrameSize(const TForm& form) override;
    void RunModalLoop(TForm& form) override;
    void RunMainLoop(TForm& mainForm) override;
    void Terminate() override { terminated_ = true; }
    void ShowMessage(const std::string& text) override;
    void MessageBeep(unsigned type) override;
    std::vector<std::filesystem::path> WordFolders(
        const std::vector<std::string>& listNames) override;
    bool TakesOptions() const override { return false; }
    std::string LinkedSetup() override;

private:
    void Dispatch(const WebEvent& event);

    std::unordered_map<int, WebTarget*> targets_;
    int nextId_ = 1;
    bool terminated_ = false;
    int openBoxes_ = 0;
};

} // namespace web
