// The registry of the program's windows, one slot each. `forms.get<T>()` refers to a window,
// loading it unseen when needed; `forms.loaded<T>()` and `forms.unload<T>()` never load.
#pragma once

#include "toolkit/Registry.h"

class frmMenu;
class frmLoad;

class Forms : public toolkit::Registry {
 public:
  // The registry of the program's own windows: with it comes the program's rule for the close of
  // any of them (app::EndWhenNothingIsLeft).
  Forms();
  frmMenu& MenuWindow();
  frmLoad& StartupWindow();
};

extern Forms forms;
