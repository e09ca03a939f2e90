// frmSound: the sound chooser. The text of its path box Text1 is the current alert sound, saved
// or not; every sound alert reads it there, loading the window unseen when it is not loaded.
#pragma once

#include <string>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class frmSound : public toolkit::Form {
 public:
  frmSound();

  toolkit::CommandButton Test{this};
  toolkit::CommandButton find{this};
  toolkit::CommandButton Reset{this};
  // The path box: the alert sound.
  toolkit::TextBox Text1{this};
  toolkit::CommandButton Ok{this};
  toolkit::CommandButton Cancel{this};

  // The buttons' clicks.
  void Test_Click();
  void find_Click();
  void Reset_Click();
  void Ok_Click();
  void Cancel_Click();

  // Puts a path from Sound.txt into the path box; an empty one gives the default sound.
  void SetPath(const std::string& value);

 protected:
  void Form_Load() override;

 private:
  // Fills the path box from Sound.txt (the load and Reset).
  void Fill();
};

// Saves the alert sound to Sound.txt so that reading the file gives the path back whole: a path
// with a comma goes between double quotes, any other one as it is. False when it could not be
// written.
bool WriteSoundFile(const std::string& path);
