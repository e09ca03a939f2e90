// frmAbout: the About window. It shows the program's title, a short description and the
// version read from the program's own version resource.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class frmAbout : public toolkit::Form {
 public:
  frmAbout();

  toolkit::Label lblTitle{this};
  toolkit::Label lblDescription{this};
  toolkit::Label lblVersion{this};

 protected:
  void Form_Load() override;
};
