// SPDX-License-Identifier: GPL-3.0-or-later
// What the contract's cases ask of a desktop: the player's hands on it (keys, the message box's
// button, a window's close box) and its eyes (what is on the screen, and where). Each backend's
// driver gives the keys the way that desktop delivers them, to whichever window it gives the
// keyboard, so that a case sees what the game would see.
#pragma once

#include "platform/Forms.h"

#include <functional>
#include <optional>
#include <string>

enum class Key { Left, Up, Right, Down, Enter, Escape, Tab, F1 };

// The key's virtual-key code, as OnKeyDown receives it.
Word CodeOf(Key key);
const char* NameOf(Key key);

class Player
{
public:
    virtual ~Player() = default;

    virtual std::string Name() const = 0;
    // Whether the desktop's timers tick by themselves (the headless backend's do not).
    virtual bool Ticks() const { return true; }
    // Whether the desktop moves the keyboard among a form's controls (the headless backend has
    // no keyboard focus).
    virtual bool Focuses() const { return true; }

    // Runs `step` from inside the event loop of the window on top (a modal form or a message
    // box), once that window is on the screen and has the keyboard; steps run in the order given.
    virtual void WhenUp(std::function<void()> step) = 0;
    // Presses and releases a key. It reaches the program through the desktop, later, in the event
    // loop: at the window the desktop gives the keyboard to.
    virtual void Press(Key key) = 0;
    // Clicks the message box's "OK" button, and the title bar's close box of a form.
    virtual void ClickOk() = 0;
    virtual void CloseBox(TForm& form) = 0;

    // Whether a message box is on the screen, and a form.
    virtual bool BoxShown() = 0;
    virtual bool Shown(const TForm& form) = 0;
    // The form's client area as the desktop shows it, in the designs' pixels.
    virtual TSize DesktopClient(const TForm& form) = 0;
    // The first and last columns, counted from the label's left edge, in which its text is drawn
    // on the screen; nullopt on a desktop that draws nothing.
    virtual std::optional<std::pair<int, int>> Ink(const TLabel& label) = 0;

    // Called by the driver where a case can go no further, to have it fail with that reason.
    std::function<void(const std::string& why)> fail;
    // Forgets the steps left over from a case.
    virtual void Clear() { }

    // A case that cannot end by itself (a key that never came, a box that never closed): dismiss
    // any box and end the modal forms, so that the next case can run.
    virtual void Rescue() = 0;
};
