// frmOops: the repair window, which closes the running windows and recreates what is missing in
// the configuration directory. Every reader that finds a file missing calls for it with
// `app::CallForRepair()`; while it is open a call only brings it forward.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class frmOops : public toolkit::Form {
 public:
  frmOops();

  // Declared first so that it lies in front of the lower part of Label2.
  toolkit::Label Label3{this};  // the status line, "Waiting......" until the repair starts
  toolkit::Label Label1{this};  // the heading
  toolkit::Label Label2{this};  // what is going on
  // 2000 ms from the load, once: the close-down and the repair.
  toolkit::Timer Timer1{this};

  // The hidden button: the repair, then a message naming any file it could not create, then the
  // chooser shown and reset, then this window closes. Stops where it is when the window is
  // closed during one of its waits or its message.
  void Command1();
  // The tick of Timer1: switches the timer off, closes the seven windows that work on the
  // configuration and clicks Command1.
  void Timer1_Timer();

  // -1 above all other windows, 0 back among normal windows; other values do nothing.
  void TopMost(int value);

 protected:
  void Form_Load() override;
};
