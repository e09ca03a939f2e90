// The alert sound through PlaySoundA.
#include "countdown/Sound.h"

#include <windows.h>

#include <mmsystem.h>

namespace countdown {
namespace {

SoundHandler g_handler;

}  // namespace

void PlayAlertSound(const std::string& path) {
  constexpr unsigned kFlags = SND_FILENAME | SND_ASYNC;  // 0x20001
  if (g_handler) {
    g_handler(path, kFlags);
    return;
  }
  PlaySoundA(path.c_str(), nullptr, kFlags);
}

void SetSoundHandler(SoundHandler handler) { g_handler = std::move(handler); }

}  // namespace countdown
