// frmSecE. Its controls and behaviour come with the work on this window.
#include "settings/frmSecE.h"

frmSecE::frmSecE() {
  caption_ = "Alert Seconds Editor";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  showInTaskbar_ = false;
}
