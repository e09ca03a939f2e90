// frmOops: the repair window, which closes the running windows and recreates what is missing in
// the configuration directory.
#pragma once

#include "toolkit/Form.h"

class frmOops : public toolkit::Form {
 public:
  frmOops();
};
