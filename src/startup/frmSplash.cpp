// frmSplash. Its controls and behaviour come with the work on this window.
#include "startup/frmSplash.h"

frmSplash::frmSplash() {
  caption_ = "Keldmark Splash";
  borderStyle_ = toolkit::BorderStyle::None;
  showInTaskbar_ = false;
}
