// SPDX-License-Identifier: GPL-3.0-or-later
#include "PolledPlayer.h"

void PolledPlayer::WhenUp(std::function<void()> step)
{
    steps_.push_back(std::move(step));
    if (!poll_) {
        poll_ = std::make_unique<TTimer>(nullptr);
        poll_->SetInterval(1);
        poll_->OnTimer = [this](TObject*) { Poll(); };
    }
    poll_->SetEnabled(true);
}

void PolledPlayer::Clear()
{
    steps_.clear();
    poll_.reset();
    waited_ = 0;
}

void PolledPlayer::Poll()
{
    if (steps_.empty()) {
        poll_->SetEnabled(false);
        return;
    }
    // A window that never gets the keyboard is the case's to find: after a second of steps the
    // step runs anyway, and its keys go where the desktop sends them.
    if (!Ready() && ++waited_ < 64)
        return;
    waited_ = 0;
    auto step = std::move(steps_.front());
    steps_.pop_front();
    // Restarted before the step runs: a step that blocks (it shows a box or a modal form) leaves
    // the poll ticking in the loop of that window.
    poll_->SetEnabled(false);
    poll_->SetEnabled(true);
    step();
}
