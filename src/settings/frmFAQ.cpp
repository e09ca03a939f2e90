// frmFAQ. Its controls and behaviour come with the work on this window.
#include "settings/frmFAQ.h"

frmFAQ::frmFAQ() {
  caption_ = "FAQ";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  showInTaskbar_ = false;
}
