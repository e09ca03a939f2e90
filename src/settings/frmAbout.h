// frmAbout: the About window.
#pragma once

#include "toolkit/Form.h"

class frmAbout : public toolkit::Form {
 public:
  frmAbout();
};
