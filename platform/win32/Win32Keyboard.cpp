// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on a form's window, before Windows dispatches a key: the first control to take it,
// Tab, Enter and Escape answered as DialogKey has them, the arrow keys in a radio group.
#include "Win32Convert.h"
#include "Win32Forms.h"

namespace win32
{

ControlPeer* FormPeer::PeerOf(const TControl& control) const
{
    for (ControlPeer* child : children_) {
        if (&child->Control() == &control)
            return child;
    }
    return nullptr;
}

void FormPeer::FocusFirst()
{
    const auto stops = TabStops(form_);
    const ControlPeer* first = stops.empty() ? nullptr : PeerOf(*stops.front());
    const HWND entry = first ? first->FocusEntry() : nullptr;
    SetFocus(entry ? entry : window_);
}

bool FormPeer::PreTranslate(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    const unsigned shift = ShiftState();
    if (shift & (ssCtrl | ssAlt))
        return false;
    const HWND focus = GetFocus();
    ControlPeer* focused = focus != window_ ? ChildOwning(focus) : nullptr;
    switch (message.wParam) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE: {
        const auto key = static_cast<Word>(message.wParam);
        const TDialogKey answer
            = DialogKey(form_, key, shift, focused ? &focused->Control() : nullptr);
        if (answer.action == TDialogKey::Press) {
            answer.target->Click();
            return true;
        }
        if (answer.action == TDialogKey::Focus) {
            const ControlPeer* next = PeerOf(*answer.target);
            if (const HWND entry = next ? next->FocusEntry() : nullptr)
                SetFocus(entry);
            // The focus is shown once the keyboard has moved it.
            SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            return true;
        }
        // A control does nothing with Escape (a multi-line edit would close its window).
        return key == VK_ESCAPE && focused != nullptr;
    }
    case VK_LEFT:
    case VK_UP:
        return focused && MoveRadioChoice(*focused, focus, -1);
    case VK_RIGHT:
    case VK_DOWN:
        return focused && MoveRadioChoice(*focused, focus, 1);
    default:
        return false;
    }
}

} // namespace win32
