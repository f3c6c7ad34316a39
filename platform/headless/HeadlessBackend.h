// SPDX-License-Identifier: GPL-3.0-or-later
// A backend with no desktop, for tests: text has fixed metrics, message boxes and sounds are
// recorded and answered at once, timers tick only when a test says so, and a modal window runs
// a driver supplied by the test (standing in for the player) until its modal result is set.
#pragma once

#include "platform/Backend.h"
#include "platform/Forms.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace headless
{

class HeadlessBackend : public Backend
{
public:
    struct Event {
        enum Kind { Beep, Message } kind;
        unsigned beep = 0;
        std::string text;
        TForm* activeForm = nullptr;
        bool operator==(const Event&) const = default;
    };

    HeadlessBackend();
    ~HeadlessBackend() override;

    // What happened, in order.
    std::vector<Event> events;
    std::vector<std::string> Messages() const;
    std::vector<unsigned> Beeps() const;
    void ClearEvents() { events.clear(); }

    // Called inside every message box, before it is dismissed.
    std::function<void(const std::string& text)> onMessage;
    // Called over and over while a modal form (or, from Application.Run, the main form) is up;
    // it plays the player's part and must end the form at some point. Without one a modal form
    // is closed at once, as if by its title bar.
    std::function<void(TForm& form)> driver;
    // A driver that has run this many steps in one loop is taken to be stuck.
    long maxDriverSteps = 10'000'000;

    // What Randomize reads; the real clock when unset.
    std::optional<unsigned> timeOfDay;
    unsigned TimeOfDay() override { return timeOfDay ? *timeOfDay : Backend::TimeOfDay(); }

    TSize screen {1024, 768};
    // Outer size minus client size of every form.
    TSize frame {0, 0};

    // Fixed metrics: each character is (Height * 6 + 5) / 11 pixels wide, one more in bold; a line
    // is Height * 4 / 3 pixels high.
    static int CharWidth(const TFont& font);
    // When set, measures text instead of the fixed metrics, which make every width even: for a
    // test that needs an odd one.
    std::function<int(const TFont& font, std::string_view line)> textWidth;

    // No desktop, no peers: the controls keep everything themselves.
    std::unique_ptr<Peer> CreateFormPeer(TForm&) override { return nullptr; }
    std::unique_ptr<Peer> CreateLabelPeer(TLabel&) override { return nullptr; }
    std::unique_ptr<Peer> CreateImagePeer(TImage&) override { return nullptr; }
    std::unique_ptr<Peer> CreateButtonPeer(TButton&) override { return nullptr; }
    std::unique_ptr<Peer> CreateRadioGroupPeer(TRadioGroup&) override { return nullptr; }
    std::unique_ptr<Peer> CreateMemoPeer(TMemo&) override { return nullptr; }
    std::unique_ptr<Peer> CreateTimerPeer(TTimer&) override { return nullptr; }
    int TextWidth(const TFont& font, std::string_view line) override;
    int LineHeight(const TFont& font) override;
    TSize ScreenSize() override { return screen; }
    TSize FrameSize(const TForm&) override { return frame; }
    void RunModalLoop(TForm& form) override;
    void RunMainLoop(TForm& mainForm) override;
    void Terminate() override { terminated_ = true; }
    void ShowMessage(const std::string& text) override;
    void MessageBeep(unsigned type) override;

    // What a web page's link would hand over, and whether the program takes options (a web
    // page's does not), for a test that starts it as a browser does.
    std::string linkedSetup;
    bool takesOptions = true;
    std::string LinkedSetup() override { return linkedSetup; }
    bool TakesOptions() const override { return takesOptions; }

private:
    void Drive(TForm& form, const std::function<bool()>& done);
    bool terminated_ = false;
};

} // namespace headless
