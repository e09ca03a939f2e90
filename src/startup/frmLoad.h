// frmLoad: the start-up window. Never seen; it stays loaded from the start to an exit, and the
// program ends when an exit unloads it last.
#pragma once

#include "toolkit/Form.h"

class frmLoad : public toolkit::Form {
 public:
  frmLoad();

 protected:
  void Form_Load() override;
};
