// SPDX-License-Identifier: GPL-3.0-or-later
// The event sounds through libcanberra, opened at the first sound, with ALSA's complaints about a
// missing sound card kept off standard error.
#include "QtSounds.h"

#include "platform/Forms.h"
#include "platform/StandIns.h"

#include <canberra.h>
#include <dlfcn.h>

namespace qt
{

namespace
{

// ALSA reports a missing sound card on standard error; the player is not to see that. libcanberra
// loads ALSA on its own when it needs it, so the library is only looked for, not linked.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) { }

void SilenceAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
    // Kept loaded: the handler must stay in place for libcanberra's use of the same library.
}

} // namespace

EventSounds::~EventSounds()
{
    if (sound_)
        ca_context_destroy(sound_);
}

void EventSounds::Play(unsigned type)
{
    // Sound is a nicety: without a sound device the game goes on silently.
    if (soundFailed_)
        return;
    if (!sound_) {
        SilenceAlsa();
        ca_context* context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS) {
            soundFailed_ = true;
            return;
        }
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Brozets", nullptr);
        if (ca_context_open(context) != CA_SUCCESS) {
            ca_context_destroy(context);
            soundFailed_ = true;
            return;
        }
        sound_ = context;
    }
    ca_context_play(sound_, 0, CA_PROP_EVENT_ID, SoundEventFor(type), nullptr);
}

const char* SoundEventFor(unsigned beepType)
{
    return ThemeSoundFor(beepType);
}

} // namespace qt
