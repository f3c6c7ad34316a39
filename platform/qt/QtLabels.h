// SPDX-License-Identifier: GPL-3.0-or-later
// The labels: the falling word, the baskets' captions and the counters. The program draws them
// itself, one line for each carriage-return-separated part of the caption, a line height apart
// as the game measures them, and keeps the drawing until the caption or the look changes: the
// falling word repaints 64 times a second.
#pragma once

#include "platform/Forms.h"

#include <memory>

namespace qt
{

class FormPeer;

std::unique_ptr<Peer> MakeLabelPeer(TLabel& label, FormPeer& form);

} // namespace qt
