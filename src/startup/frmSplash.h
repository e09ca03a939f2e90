// frmSplash: the splash window that checks the configuration directory at start-up.
#pragma once

#include "toolkit/Form.h"

class frmSplash : public toolkit::Form {
 public:
  frmSplash();
};
