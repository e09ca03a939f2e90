// The chooser.
#include "countdown/frmStart.h"

frmStart::frmStart() {
  caption_ = "Keldmark";
  borderStyle_ = toolkit::BorderStyle::None;
  Combo1.SetText("Time Frames");
}
