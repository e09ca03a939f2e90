// frmFAQ: the FAQ window, ten fixed questions each over its answer. Its title label drags the
// window and, with the right button, pops up the Functions menu.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class frmFAQ : public toolkit::Form {
 public:
  frmFAQ();

  // The title, then each question over its answer, top to bottom.
  toolkit::Label Label1{this};
  toolkit::Label Label2{this};
  toolkit::Label Label3{this};
  toolkit::Label Label4{this};
  toolkit::Label Label5{this};
  toolkit::Label Label6{this};
  toolkit::Label Label7{this};
  toolkit::Label Label23{this};
  toolkit::Label Label24{this};
  toolkit::Label Label22{this};
  toolkit::Label Label20{this};
  toolkit::Label Label25{this};
  toolkit::Label Label21{this};
  toolkit::Label Label26{this};
  toolkit::Label Label27{this};
  toolkit::Label Label10{this};
  toolkit::Label Label11{this};
  toolkit::Label Label12{this};
  toolkit::Label Label13{this};
  toolkit::Label Label14{this};
  toolkit::Label Label15{this};

  // A press on the title: the window follows the mouse, and the right button then opens the
  // Functions menu over it.
  void Label1_MouseDown(int button, int shift, int x, int y);
};
