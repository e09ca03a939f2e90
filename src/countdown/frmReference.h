// frmReference: the small tool window where the user picks the reference time from which the
// countdown's frames are counted. The pick lasts until the next start; nothing saves it.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/DatePicker.h"
#include "toolkit/Form.h"

class frmReference : public toolkit::Form {
 public:
  frmReference();

  // The reference time; every load starts from the stored value, 2003-09-13 00:00:00.
  toolkit::DatePicker DTPicker1{this};
  // "Ok": restarts the countdown with the picked value and closes the window.
  toolkit::CommandButton Command4{this};

 private:
  void Command4_Click();
};
