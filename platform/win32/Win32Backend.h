// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows backend: the controls become windows of the Win32 API (user32, gdi32, comctl32),
// the event loops are our own, waiting on the messages and the timers together, message boxes are
// windows of ours and sounds the system's.
#pragma once

#include "platform/Backend.h"

#include <memory>

namespace win32
{

class Win32Backend final : public Backend
{
public:
    // Installs itself as the backend in use, and puts the previous one back when destroyed.
    Win32Backend();
    ~Win32Backend() override;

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
    void Terminate() override;
    void ShowMessage(const std::string& text) override;
    void MessageBeep(unsigned type) override;
    void InitCommonControls() override;

    // Waits for a message or a timer and handles it. False once the program is to end.
    bool ProcessEvent();

private:
    bool quitting_ = false;
};

} // namespace win32
