// The alert sound through PlaySoundA, from winmm loaded at the first alert.
#include "countdown/Sound.h"

#include <windows.h>

#include <mmsystem.h>

#include "toolkit/SystemLibrary.h"

namespace countdown {
namespace {

SoundHandler g_handler;

}  // namespace

void PlayAlertSound(const std::string& path) {
  constexpr unsigned kFlags = SND_FILENAME | SND_ASYNC;
  static_assert(kFlags == 0x20001, "a file, played asynchronously");
  if (g_handler) {
    g_handler(path, kFlags);
    return;
  }
  // winmm (and the COM it pulls in) is loaded at the first sound, not at start. Without it
  // there is no sound, as with a file that cannot be played.
  auto play =
      toolkit::SystemFunction<BOOL(WINAPI*)(LPCSTR, HMODULE, DWORD)>("winmm.dll", "PlaySoundA");
  if (play) play(path.c_str(), nullptr, kFlags);
}

void SetSoundHandler(SoundHandler handler) { g_handler = std::move(handler); }

}  // namespace countdown
