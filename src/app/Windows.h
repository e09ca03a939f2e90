// Every window of the program, in one list: the composition root's record of what the registry
// can hold. A new window is added here, in its own folder, and in each close-down that must close
// it (app/CloseDowns.cpp); the test of the close-downs holds both exits against this list.
#pragma once

class Balloon;
class frmAbout;
class frmControlP;
class frmFAQ;
class frmLoad;
class frmMenu;
class frmMinE;
class frmOops;
class frmReference;
class frmSecE;
class frmSound;
class frmSplash;
class frmStart;
class frmTimer;

namespace app {

template <class... Windows>
struct WindowList {};

using AllWindows =
    WindowList<frmLoad, frmSplash, frmOops, frmStart, frmTimer, frmReference, Balloon, frmMenu,
               frmControlP, frmSound, frmMinE, frmSecE, frmAbout, frmFAQ>;

}  // namespace app
