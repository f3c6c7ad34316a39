// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Backend.h"

#include "Win32Controls.h"
#include "Win32Convert.h"
#include "Win32Dialogs.h"
#include "Win32Dpi.h"
#include "Win32Fonts.h"
#include "Win32Forms.h"
#include "Win32Sounds.h"
#include "Win32Timer.h"

namespace win32
{

Win32Backend::Win32Backend()
{
    Install();
}

// This body runs before the base class's destructor, so the forms go while the backend object is
// still whole.
Win32Backend::~Win32Backend()
{
    // No window may outlive the backend that made it.
    Application.DestroyForms();
}

std::unique_ptr<Peer> Win32Backend::CreateFormPeer(TForm& form)
{
    return std::make_unique<FormPeer>(form, *this);
}

std::unique_ptr<Peer> Win32Backend::CreateLabelPeer(TLabel& label)
{
    // The form's peer is passed by reference, so the form has to have its peer before a control on
    // it can get one.
    return MakeLabelPeer(label, HostPeer<FormPeer>(label));
}

std::unique_ptr<Peer> Win32Backend::CreateImagePeer(TImage& image)
{
    return MakeImagePeer(image, HostPeer<FormPeer>(image));
}

std::unique_ptr<Peer> Win32Backend::CreateButtonPeer(TButton& button)
{
    return MakeButtonPeer(button, HostPeer<FormPeer>(button));
}

std::unique_ptr<Peer> Win32Backend::CreateRadioGroupPeer(TRadioGroup& group)
{
    return MakeRadioGroupPeer(group, HostPeer<FormPeer>(group));
}

std::unique_ptr<Peer> Win32Backend::CreateMemoPeer(TMemo& memo)
{
    return MakeMemoPeer(memo, HostPeer<FormPeer>(memo));
}

std::unique_ptr<Peer> Win32Backend::CreateTimerPeer(TTimer& timer)
{
    // A timer belongs to no form's window and takes no host; ProcessEvent finds it through
    // TimerPeer::Armed.
    return std::make_unique<TimerPeer>(timer);
}

int Win32Backend::TextWidth(const TFont& font, std::string_view line)
{
    // The text is measured in device pixels at the system's resolution and rounded up on the way
    // back to logical units, so that a box sized from the result does not cut off the last pixel.
    const UINT dpi = Win32Dpi::System();
    return Win32Dpi::ToLogicalCeil(
        Win32Fonts::TextWidth(Win32Fonts::Handle(font, dpi), ToWide(line)), dpi);
}

int Win32Backend::LineHeight(const TFont& font)
{
    const UINT dpi = Win32Dpi::System();
    return Win32Dpi::ToLogicalCeil(Win32Fonts::LineHeight(Win32Fonts::Handle(font, dpi)), dpi);
}

TSize Win32Backend::ScreenSize()
{
    MONITORINFO info {};
    // GetMonitorInfoW fails unless cbSize is set first. The point (0, 0) lies on the primary
    // monitor, and rcMonitor is the whole of it, the taskbar's strip included.
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint(POINT {0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    const UINT dpi = Win32Dpi::System();
    return {Win32Dpi::ToLogical(info.rcMonitor.right - info.rcMonitor.left, dpi),
        Win32Dpi::ToLogical(info.rcMonitor.bottom - info.rcMonitor.top, dpi)};
}

TSize Win32Backend::FrameSize(const TForm& form)
{
    if (const auto* peer = dynamic_cast<const FormPeer*>(form.GetPeer()))
        return peer->FrameSize();
    // A form without a FormPeer has no frame to measure.
    return {0, 0};
}

void Win32Backend::RunModalLoop(TForm& form)
{
    if (auto* peer = dynamic_cast<FormPeer*>(form.GetPeer()))
        peer->RunModal();
}

void Win32Backend::RunMainLoop(TForm&)
{
    while (ProcessEvent()) { }
}

void Win32Backend::Terminate()
{
    // This only marks the thread's queue: WM_QUIT comes out of it after the messages already
    // posted, and ProcessEvent then returns false.
    PostQuitMessage(0);
}

void Win32Backend::ShowMessage(const std::string& text)
{
    Win32Dialogs::ShowMessage(*this, Application.Title(), text);
}

void Win32Backend::MessageBeep(unsigned type)
{
    Win32Sounds::Play(type);
}

// The leading :: in the call picks the comctl32 function; without it the method would call itself
// without end.
void Win32Backend::InitCommonControls()
{
    ::InitCommonControls();
}

bool Win32Backend::ProcessEvent()
{
    // WM_QUIT leaves the queue when it is read, so the flag keeps every later call returning false
    // as well.
    if (quitting_)
        return false;
    // A timer that is due goes first: a stream of messages does not hold the falling word back.
    const std::vector<HANDLE> timers = TimerPeer::Armed();
    // The wait takes one handle fewer than MAXIMUM_WAIT_OBJECTS, the last place being the message
    // queue's, and fails when given more.
    const auto count
        = static_cast<DWORD>(std::min<std::size_t>(timers.size(), MAXIMUM_WAIT_OBJECTS - 1));
    // The lowest signalled index is reported, and the queue's comes after the timers'. One message
    // is taken per call, so MWMO_INPUTAVAILABLE is needed: without it the wait could sleep on
    // messages that were already in the queue at the last look.
    const DWORD woken = MsgWaitForMultipleObjectsEx(
        count, timers.data(), INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken >= WAIT_OBJECT_0 && woken < WAIT_OBJECT_0 + count) {
        TimerPeer::Fire(timers[woken - WAIT_OBJECT_0]);
        return true;
    }
    MSG message;
    // The wait can end with nothing to fetch, for instance after a sent message, which
    // PeekMessageW delivers itself. That is no reason to end the loop.
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return true;
    if (message.message == WM_QUIT) {
        quitting_ = true;
        return false;
    }
    // The key goes to a child control's window, so GA_ROOT climbs to the top window, which may use
    // it up before the control sees it.
    if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST && message.hwnd) {
        if (TopWindow* window = TopWindow::Of(GetAncestor(message.hwnd, GA_ROOT));
            window && window->PreTranslate(message))
            return true;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

} // namespace win32
