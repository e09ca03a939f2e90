// The close-down tables, in the orders the program has always closed its windows.
#include "app/CloseDowns.h"

#include <windows.h>

#include <string_view>

#include "countdown/Balloon.h"
#include "countdown/frmReference.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "settings/frmAbout.h"
#include "settings/frmControlP.h"
#include "settings/frmFAQ.h"
#include "settings/frmMinE.h"
#include "settings/frmSecE.h"
#include "settings/frmSound.h"
#include "startup/frmLoad.h"
#include "startup/frmOops.h"
#include "startup/frmSplash.h"
#include "tray/frmMenu.h"

namespace app {
namespace {

// Every window of the program, loaded or not: an unload never loads. The chooser's own unload
// comes after the countdown, menu and About windows are gone, so it has only the splash left to
// close; the start-up window goes last, and with it the program.
constexpr UnloadStep kChooserExitSteps[] = {
    &UnloadWindow<frmMinE>,
    &UnloadWindow<frmOops>,
    &UnloadWindow<frmSecE>,
    &UnloadWindow<frmReference>,
    &UnloadWindow<frmControlP>,
    &UnloadWindow<frmSound>,
    &UnloadWindow<frmAbout>,
    &UnloadWindow<frmFAQ>,
    &UnloadWindow<frmTimer>,
    &UnloadWindow<frmMenu>,
    &UnloadWindow<Balloon>,
    // From here on the chooser's object is dead; only the registry is used.
    &UnloadWindow<frmStart>,
    &UnloadWindow<frmSplash>,
    &UnloadWindow<frmLoad>,
};

// However the chooser goes, the countdown and the windows that only serve it go with it. The
// start-up window stays, so the program runs on unless an exit unloads that too.
constexpr UnloadStep kChooserUnloadSteps[] = {
    &UnloadWindow<frmTimer>,
    &UnloadWindow<frmMenu>,
    &UnloadWindow<frmAbout>,
    &UnloadWindow<frmSplash>,
};

// The menu window goes at the chooser's unload, half-way through; the object itself lives on
// until the message loop is back at its top, so the menu's command runs the list to its end.
// It differs from the chooser's Exit in two places, the alert-seconds editor before the repair
// window and the chooser before the balloon and the menu: each exit keeps the order it has.
constexpr UnloadStep kMenuExitSteps[] = {
    &UnloadWindow<frmMinE>,
    &UnloadWindow<frmSecE>,
    &UnloadWindow<frmOops>,
    &UnloadWindow<frmReference>,
    &UnloadWindow<frmControlP>,
    &UnloadWindow<frmSound>,
    &UnloadWindow<frmAbout>,
    &UnloadWindow<frmFAQ>,
    &UnloadWindow<frmTimer>,
    // The chooser's unload takes the menu window and the splash with it.
    &UnloadWindow<frmStart>,
    &UnloadWindow<Balloon>,
    &UnloadWindow<frmMenu>,
    &UnloadWindow<frmSplash>,
    &UnloadWindow<frmLoad>,
};

// The windows that read or write the configuration, so that none of them works on a file while
// it is being recreated. The chooser, the menu with its marks, the splash and the list editors
// stay as they are.
constexpr UnloadStep kRepairCloseDownSteps[] = {
    &UnloadWindow<frmTimer>,    &UnloadWindow<Balloon>, &UnloadWindow<frmAbout>,
    &UnloadWindow<frmControlP>, &UnloadWindow<frmFAQ>,  &UnloadWindow<frmReference>,
    &UnloadWindow<frmSound>,
};

}  // namespace

const CloseDown kChooserExit = kChooserExitSteps;
const CloseDown kChooserUnload = kChooserUnloadSteps;
const CloseDown kMenuExit = kMenuExitSteps;
const CloseDown kRepairCloseDown = kRepairCloseDownSteps;

namespace {

// How many close-downs are under way, one inside another (the chooser's unload inside an exit).
int closeDownsRunning = 0;

// The dialog class by the name GetClassName gives; the SDK names it only by its atom, WC_DIALOG
// (0x8002, which is 32770).
constexpr std::string_view kDialogClass = "#32770";

BOOL CALLBACK NoteShownWindow(HWND h, LPARAM found) {
  char cls[32] = {};
  GetClassNameA(h, cls, sizeof cls);
  if (IsWindowVisible(h) && (toolkit::Form::FromHwnd(h) || std::string_view(cls) == kDialogClass)) {
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
  }
  return TRUE;
}
bool AnyWindowShown() {
  bool found = false;
  EnumThreadWindows(GetCurrentThreadId(), &NoteShownWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

void RunCloseDown(CloseDown steps) {
  // Counted down however the table ends, a handler that throws included.
  struct Running {
    Running() { ++closeDownsRunning; }
    ~Running() { --closeDownsRunning; }
  } running;
  for (UnloadStep step : steps) step();
}

void EndWhenNothingIsLeft() {
  // The unloads inside a close-down are its steps, not closes to judge one by one: an exit goes
  // on to its end in its own order. The chooser, whose unload takes the countdown window with it,
  // is judged once it has gone itself.
  if (closeDownsRunning > 0 || !forms.loaded<frmLoad>()) return;
  if (forms.loaded<frmTimer>() || AnyWindowShown()) return;
  RunCloseDown(kChooserExit);
}

}  // namespace app
