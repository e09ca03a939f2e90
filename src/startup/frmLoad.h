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

namespace startup {

// Whether the start-up check runs: only an empty "verify.cfg" switches it off; a missing
// directory or file, or any text at all ("0" too), means it runs and creates what is missing.
bool StartUpCheckOn();

}  // namespace startup
