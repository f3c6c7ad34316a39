// SPDX-License-Identifier: GPL-3.0-or-later
// The outcome sounds: a MessageBeep type becomes one of the desktop's event sounds (the sound
// theme's "dialog-information", "dialog-error", "bell"), played through libcanberra without
// waiting for it to end.
#pragma once

struct ca_context;

namespace qt
{

class EventSounds
{
public:
    EventSounds() = default;
    ~EventSounds();
    EventSounds(const EventSounds&) = delete;
    EventSounds& operator=(const EventSounds&) = delete;

    // Plays the sound of a MessageBeep type; silently nothing without a sound device.
    void Play(unsigned type);

private:
    ca_context* sound_ = nullptr;
    bool soundFailed_ = false;
};

// The desktop sound event played for a MessageBeep type.
const char* SoundEventFor(unsigned beepType);

} // namespace qt
