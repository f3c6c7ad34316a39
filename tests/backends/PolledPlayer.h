// SPDX-License-Identifier: GPL-3.0-or-later
// The player of a desktop whose timers tick by themselves: the steps wait on a timer of the
// program's own, which the event loops of every window and box serve, until the desktop says
// the window on top has the keyboard.
#pragma once

#include "Player.h"

#include <deque>
#include <memory>

class PolledPlayer : public Player
{
public:
    void WhenUp(std::function<void()> step) override;
    void Clear() override;

protected:
    // Whether the window on top (a box, or the modal form) is on the screen with the keyboard.
    virtual bool Ready() = 0;

private:
    void Poll();
    std::deque<std::function<void()>> steps_;
    std::unique_ptr<TTimer> poll_;
    int waited_ = 0;
};
