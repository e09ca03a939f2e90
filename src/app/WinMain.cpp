// Keldmark's entry point: load the start-up window, then run the message loop while any window
// is loaded. The program ends when an exit unloads the start-up window, always the last.
#include <windows.h>

#include "app/Forms.h"
#include "startup/frmLoad.h"
#include "toolkit/Events.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  forms.StartupWindow();
  MSG msg;
  while (forms.AnyLoaded()) {
    int got = GetMessageA(&msg, nullptr, 0, 0);
    if (got <= 0) break;
    toolkit::Dispatch(msg);
    // Back at the top: windows unloaded by that message can be freed now.
    forms.Collect();
  }
  forms.Collect();
  return 0;
}
