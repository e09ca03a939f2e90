// The close-down tables, in the orders the program has always closed its windows.
#include "app/CloseDowns.h"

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

void RunCloseDown(CloseDown steps) {
  for (UnloadStep step : steps) step();
}

}  // namespace app
