// The program inside a test binary, given back clean after each case: its windows, the alert
// offset and the stand-ins for the sound and the notification area are shared by every case in
// the process, so each case takes them over and hands them back in one place.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

#include "app/Forms.h"
#include "countdown/Sound.h"
#include "countdown/frmTimer.h"
#include "tray/NotifyIcon.h"

namespace testing_support {

// What a case puts in place of the sound and of the shell's notification-area call. By default
// nothing plays and every call to the shell is answered as done, so no icon of a test is left in
// the tray; a case that hears them gives its own, and null keeps the real one.
struct ProgramStandIns {
  countdown::SoundHandler sound = [](const std::string&, unsigned) {};
  tray::NotifyCall shell = [](DWORD, const void*) -> BOOL { return TRUE; };
};

// While one is in, the stand-ins answer for the sound and the shell. When it goes, every window
// is unloaded and freed, the alert offset is cleared, and the real sound and shell are back.
//
// Make it the fixture's last member, so that it goes first: the windows it unloads still write
// into the scratch directory, read the test's clock, show their boxes to the recorder and reach
// the stand-ins, which may record into the fixture's other members.
class ProgramSandbox {
 public:
  ProgramSandbox() : ProgramSandbox(ProgramStandIns{}) {}
  explicit ProgramSandbox(ProgramStandIns standIns) {
    countdown::SetSoundHandler(std::move(standIns.sound));
    tray::SetNotifyCallForTesting(std::move(standIns.shell));
  }
  ~ProgramSandbox() {
    forms.Reset();
    AlertSeconds.clear();
    countdown::SetSoundHandler(nullptr);
    tray::SetNotifyCallForTesting(nullptr);
  }
  ProgramSandbox(const ProgramSandbox&) = delete;
  ProgramSandbox& operator=(const ProgramSandbox&) = delete;
};

}  // namespace testing_support
