// frmMinE: the editor of the time-frame list.
#pragma once

#include "toolkit/Form.h"

class frmMinE : public toolkit::Form {
 public:
  frmMinE();
};
