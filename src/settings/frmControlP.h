// frmControlP: the control panel, where the countdown window's four colours, the five switches,
// the persistent alert offset and the alert sound are edited together, and saved by Ok.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class frmControlP : public toolkit::Form {
 public:
  frmControlP();

  // The keyboard walks the controls in the order they are declared here, and a control declared
  // earlier lies above one declared later: the buttons over the strip behind them.

  // The colour rows: the colour text as stored, and a swatch of the live colour that opens the
  // colour dialog.
  toolkit::TextBox Text1{this};  // background of the countdown digits
  toolkit::CommandButton Timerback{this};
  toolkit::TextBox Text2{this};  // text colour of the countdown digits
  toolkit::CommandButton Timerfont{this};
  toolkit::TextBox Text3{this};  // background of the time-frame label
  toolkit::CommandButton TimeBack{this};
  toolkit::TextBox Text4{this};  // text colour of the time-frame label
  toolkit::CommandButton TimeFont{this};

  // The switches: checked is on.
  toolkit::CheckBox Check1{this};  // balloon alert
  toolkit::CheckBox Check2{this};  // sound alert
  toolkit::CheckBox Check5{this};  // colour alert
  toolkit::CheckBox Check3{this};  // countdown window on top
  toolkit::CheckBox Check4{this};  // the configuration check at start-up

  toolkit::TextBox Text11{this};          // the persistent alert offset, in seconds
  toolkit::CommandButton MinE{this};      // "Open": the time-frame list editor
  toolkit::CommandButton Command4{this};  // "Open": the alert-offset list editor
  toolkit::CommandButton find{this};      // "Find": the open-file dialog into Text9
  toolkit::CommandButton Command5{this};  // "Open": the sound chooser
  toolkit::TextBox Text9{this};           // the path of the alert sound

  toolkit::CommandButton Command1{this};  // "Ok"
  toolkit::CommandButton cmdRef{this};    // "Refresh"
  toolkit::CommandButton Command2{this};  // "Cancel"

  // The two section headers and the strip behind the buttons at the bottom.
  toolkit::Label lblColors{this};
  toolkit::Label lblProperties{this};
  toolkit::Label lblButtonStrip{this};
  // The rows' captions, top to bottom.
  toolkit::Label lblTimerBackground{this};
  toolkit::Label lblTimerFont{this};
  toolkit::Label lblTimeBackground{this};
  toolkit::Label lblTimeFont{this};
  toolkit::Label lblBalloonAlert{this};
  toolkit::Label lblSoundAlert{this};
  toolkit::Label lblColorAlert{this};
  toolkit::Label lblWindowOnTop{this};
  toolkit::Label lblVerifyConfig{this};
  toolkit::Label lblAlertTime{this};
  toolkit::Label lblInSeconds{this};
  toolkit::Label lblMinutesEditor{this};
  toolkit::Label lblSecondsEditor{this};
  toolkit::Label lblSoundFile{this};

  // Hidden buttons, as operations.
  void Command3();  // "call check": runs Check
  void Check();     // the loader: fills the boxes and check boxes from the configuration files

  // The visible buttons' clicks.
  // Ok: save, apply, close. An alert time that can never alert stops it before any write; a
  // write that fails keeps the panel open with a message naming the files not saved.
  void Command1_Click();
  void Command2_Click();  // Cancel: close without saving
  void cmdRef_Click();    // Refresh: the stored values again
  void find_Click();
  void MinE_Click();
  void Command4_Click();
  void Command5_Click();
  void Timerback_Click();
  void Timerfont_Click();
  void TimeBack_Click();
  void TimeFont_Click();

 protected:
  void Form_Load() override;

 private:
  // One behaviour for the four swatches; index counts from Timerback down.
  void PickColor(size_t index);
  // Writes the eleven files: the names of those that could not be written, in the order of the
  // writes, and how many were.
  std::vector<std::string_view> Save(size_t& written);
  void ApplySaved(const std::vector<std::string_view>& failed);
  void KeepOnScreen();
};
