// frmMinE. Its controls and behaviour come with the work on this window.
#include "settings/frmMinE.h"

frmMinE::frmMinE() {
  caption_ = "Minutes Editor";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  showInTaskbar_ = false;
}
