// frmControlP: the control panel of every setting.
#pragma once

#include "toolkit/Form.h"

class frmControlP : public toolkit::Form {
 public:
  frmControlP();
};
