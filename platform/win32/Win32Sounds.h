// SPDX-License-Identifier: GPL-3.0-or-later
// The outcomes' sounds: the system's own, through MessageBeep, which returns at once.
#pragma once

namespace win32
{

namespace Win32Sounds
{

void Play(unsigned beepType);

} // namespace Win32Sounds

} // namespace win32
