// The start-up window.
#include "startup/frmLoad.h"

frmLoad::frmLoad() {
  caption_ = "Form11";
  showInTaskbar_ = false;
  borderStyle_ = toolkit::BorderStyle::None;
  SetDesignBounds(0, 0, 1500, 1500);
}

void frmLoad::Form_Load() { Hide(); }
