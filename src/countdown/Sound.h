// Plays the alert sound. Every sound of the program goes through here, so a test can hear it.
#pragma once

#include <functional>
#include <string>

namespace countdown {

// PlaySoundA with the path, no module, SND_FILENAME | SND_ASYNC (0x20001): it returns at once,
// stops a sound still playing, and plays the system's default sound for a path that names no
// playable file.
void PlayAlertSound(const std::string& path);

// Tests listen instead: the handler gets the path and the flags, and nothing is played.
using SoundHandler = std::function<void(const std::string& path, unsigned flags)>;
void SetSoundHandler(SoundHandler handler);

}  // namespace countdown
