// frmLoad: the start-up window. Never seen; its load decides between the configuration check
// under the splash window and the chooser, and it stays loaded until an exit unloads it last.
#pragma once

#include "toolkit/Form.h"

class frmLoad : public toolkit::Form {
 public:
  frmLoad();

 protected:
  void Form_Load() override;
};
