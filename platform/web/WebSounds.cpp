// SPDX-License-Identifier: GPL-3.0-or-later
// MessageBeep in the page: the sound theme's event for the beep's kind, which WebSounds.js plays
// once the player has unlocked the page's sound.
#include "WebBackend.h"
#include "platform/StandIns.h"

extern "C" void web_sound_play(const char* name);

namespace web
{

void WebBackend::MessageBeep(unsigned type)
{
    web_sound_play(ThemeSoundFor(type));
}

} // namespace web
