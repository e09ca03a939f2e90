// frmAbout. Its controls and behaviour come with the work on this window.
#include "settings/frmAbout.h"

frmAbout::frmAbout() {
  caption_ = "About";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  showInTaskbar_ = false;
}
