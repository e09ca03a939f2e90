// frmFAQ: the FAQ window.
#pragma once

#include "toolkit/Form.h"

class frmFAQ : public toolkit::Form {
 public:
  frmFAQ();
};
