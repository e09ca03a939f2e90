// A helper for the crash test of the configuration writers: rewrites three configuration files
// in a loop, switching each between two contents, until it is killed.
// Usage: config_writer <configuration directory> <name of an event to set once it is writing>
#include <windows.h>

#include "CrashContents.h"
#include "config/Catalogue.h"
#include "config/Config.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  config::SetDirForTesting(argv[1]);
  HANDLE writing = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
  for (unsigned round = 0;; ++round) {
    const crash_test::Contents& next = crash_test::kContents[round % 2];
    config::WriteValueFile(config::Path(config::kAlertTimeTxt), next.alertTime);
    config::WriteListFile(config::Path(config::kMinutesTxt), next.minutes);
    config::WritePositionFile(config::Path(config::kTimerLTxt), next.timerLeft);
    if (round == 0 && writing != nullptr) SetEvent(writing);
  }
}
