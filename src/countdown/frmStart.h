// frmStart: the chooser, where the user picks the time frame and the alert offset.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class frmStart : public toolkit::Form {
 public:
  frmStart();

  // The time-frame list; its text is the current time frame of every start and restart.
  toolkit::ComboBox Combo1{this};
};
