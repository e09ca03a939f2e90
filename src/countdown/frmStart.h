// frmStart: the chooser, where the user picks the time frame and the alert offset. A pick of a
// time frame starts the countdown; its labels drag the window and open the Functions menu.
#pragma once

#include <windows.h>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class frmStart : public toolkit::Form {
 public:
  frmStart();

  // The keyboard walks the tab stops in the order they are declared here, and a control declared
  // earlier lies above one declared later: the lists over the labels they overlap, the buttons
  // over the strip under them.
  // The time-frame list; its text is the current time frame of every start and restart.
  toolkit::ComboBox Combo1{this};
  // The persistent alert offset, written to "alertTime.txt" when picked.
  toolkit::ComboBox Combo2{this};
  // The one-time alert offset; disabled means picked, and the next start takes its text.
  toolkit::ComboBox Combo3{this};
  toolkit::CommandButton Command1{this};  // "Exit"
  toolkit::CommandButton Command3{this};  // "Reset"
  toolkit::CommandButton Cancel{this};    // shown by "Change Time" only
  toolkit::Label Title{this};
  toolkit::Label MinLabel{this};
  toolkit::Label AlertLabel{this};
  toolkit::Label Label1{this};
  toolkit::Label Label2{this};  // the empty strip under the buttons

  // Hidden buttons, as operations.
  void alert();   // the start of the countdown with the picked frame and offset
  void ontop();   // above all other windows
  void normal();  // back among normal windows, with the menu's marks to match

  // The visible buttons' clicks, also made by the menu's "Change Time" and the repair's end.
  void Command1_Click();  // Exit: unloads every window of the program, this one near the end
  void Command3_Click();  // Reset: all lists open again, the time frames read afresh
  void Cancel_Click();

  // The three picks.
  void Combo1_Click();
  void Combo2_Click();
  void Combo3_Click();

  void TopMost(int value);

 protected:
  void Form_Load() override;
  void Form_Unload() override;
  bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  void Label_MouseDown(int button);

  // Where the keyboard focus was when the window last lost activation; a show starts over at
  // the time-frame list.
  HWND lastFocus_ = nullptr;
};
