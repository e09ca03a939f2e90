// The repair window. Showing it while it is open only brings it forward.
#include "startup/frmOops.h"

frmOops::frmOops() {
  caption_ = "oops what happend";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  startUpPosition_ = toolkit::StartUpPosition::CenterScreen;
  clientSizeGiven_ = true;
  SetDesignBounds(0, 0, 3345, 1470);
}
