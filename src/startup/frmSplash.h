// frmSplash: the splash window that checks the configuration directory at start-up. Its progress
// bar runs from 1 to 100 while the check-and-create routine runs nested in it and writes its
// status onto the bar; when the bar is full it hands over to the chooser and stays loaded hidden.
#pragma once

#include <string>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Handles.h"
#include "toolkit/ProgressBar.h"

class frmSplash : public toolkit::Form {
 public:
  frmSplash();

  // The background picture, covering the window; a click on it does nothing.
  toolkit::PictureBox Picture3{this};
  toolkit::ProgressBar ccrpProgressBar{this};
  // Below the visible area: it carries the bar's graphical mode.
  toolkit::CheckBox chkGraphical{this};
  // Below the visible area: the bar's grey track and slate fill.
  toolkit::PictureBox Picture2{this};
  toolkit::PictureBox Picture1{this};
  // Starts the animation, once, 500 ms after the load.
  toolkit::Timer Timer1{this};
  // Starts the check-and-create routine, once, 700 ms after the load: inside the animation.
  toolkit::Timer Timer2{this};

  // The status line, a hidden text box: every change of it shows on the bar as its caption.
  const std::string& Text1() const { return Text1_; }
  void SetText1(const std::string& text);

  // Set by the unload; a running animation stops at its next step and does not hand over.
  bool SplashUnloading = false;

  // Hidden buttons, as operations.
  void Command3();   // "call prog": the animation, by way of cmdTest
  void cmdTest();    // "prog": the animation, then the hand-over test
  void Command1();   // "Create ": the check-and-create routine
  void CommandSh();  // "Show": the hand-over to the chooser

  // -1 above all other windows, 0 back among normal windows; other values do nothing.
  void TopMost(int value);

 protected:
  void Form_Load() override;
  void Form_Unload() override;
  bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  void Text1_Change();
  void chkGraphical_Click();

  std::string Text1_ = "Creating and checking directory pathes and files";
  // The pictures that Picture3, Picture2 and Picture1 show; the boxes do not own them.
  toolkit::UniqueBitmap background_;
  toolkit::UniqueBitmap grey_;
  toolkit::UniqueBitmap slate_;
};
