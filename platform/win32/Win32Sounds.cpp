// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Sounds.h"

#include "Win32Headers.h"

namespace win32
{

namespace Win32Sounds
{

void Play(unsigned beepType)
{
    // Without a sound device MessageBeep fails, and the game goes on silently.
    MessageBeep(beepType);
}

} // namespace Win32Sounds

} // namespace win32
