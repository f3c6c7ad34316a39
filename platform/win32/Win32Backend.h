// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows backend: the controls become windows of the Win32 API (user32, gdi32, comctl32),
// the event loops are our own, waiting on the messages and the timers together, message boxes are
// windows of ours and sounds the system's.
#pragma once

#include "platform/Backend.h"

#include <memory>

class Win32Backend final : public Backend
{
public:
    // Installs itself as the backend in use, and puts the previous one back when destroyed.
    Win32Backend();
    ~Win32Backend() override;
    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;

    std::unique_ptr<Peer> CreatePeer(TControl& control) override;
    std::unique_ptr<Peer> CreatePeer(TTimer& timer) override;
    int TextWidth(const TFont& font, std::string_view line) override;
    int LineHeight(const TFont& font) override;
    TSize ScreenSize() override;
    TSize FrameSize(const TForm& form) override;
    void RunModalLoop(TForm& form) override;
    void RunMainLoop(TForm& mainForm) override;
    void Terminate() override;
    void ShowMessage(const std::string& text) override;
    void MessageBeep(unsigned type) override;
    void InitCommonControls() override;

    // Waits for a message or a timer and handles it. False once the program is to end.
    bool ProcessEvent();

private:
    Backend* previous_ = nullptr;
    bool quitting_ = false;
};
