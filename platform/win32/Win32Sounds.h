// SPDX-License-Identifier: GPL-3.0-or-later
// The outcomes' sounds: the system's own, through MessageBeep, which returns at once.
#pragma once

namespace Win32Sounds
{

void Play(unsigned beepType);

} // namespace Win32Sounds
