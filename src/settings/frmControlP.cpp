// frmControlP. Its controls and behaviour come with the work on this window.
#include "settings/frmControlP.h"

frmControlP::frmControlP() {
  caption_ = "Control Panel";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  showInTaskbar_ = false;
}
