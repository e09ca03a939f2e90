// frmSecE: the editor of the alert-offset list.
#pragma once

#include "toolkit/Form.h"

class frmSecE : public toolkit::Form {
 public:
  frmSecE();
};
