// frmTimer: the borderless countdown window. It shows the time left in the current frame above
// the frame itself, owns the display colours and its place on the screen, and carries the
// countdown engine and the alert actions as operations (the design's hidden buttons).
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "countdown/AlertSteps.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "tray/NotifyIcon.h"

// The alert offset as text; the tick raises the alerts when the display shows "00:" followed by
// it. The chooser's start and the control panel's Ok set it. It is the countdown's, not one
// countdown window's: Ok may set it while no countdown window is loaded, and a countdown window
// loaded afresh (a repair closed the last one) counts with the value that stands.
extern std::string AlertSeconds;

class frmTimer : public toolkit::Form {
 public:
  frmTimer();

  // The visible face.
  toolkit::Label lblCountDown{this};
  toolkit::Label TimerTime{this};
  // The countdown tick: 250 ms, off until a start.
  toolkit::Timer tmrDisplayTime{this};
  // Wakes the alert sequence while a step of it is to come; off otherwise.
  toolkit::Timer tmrAlerts{this};

  // Hidden text boxes: the four configured colours as colour texts, and the balloon's lines.
  std::string txtTimeF;
  std::string txtTimeB;
  std::string txtTimeNF;
  std::string txtTimeNB;
  std::string Text3;  // the time frame followed by " Minute Timer"
  std::string Text1;  // the alert offset followed by " Second Alert!"

  // The countdown's state.
  int16_t PeriodMinutes = 0;
  SYSTEMTIME ReferenceTime{};

  // This window's notification-area icon (tray/Module2): the record size chosen for it, whether
  // the icon is up and the record it last had. A fresh window starts with none of them.
  tray::IconState trayIcon;

  // Hidden buttons, as operations.
  void Load_Click();  // the settings loader ("Load")
  void Colors();
  void dColors();
  void ontop();
  void normal();
  // Every start and restart takes the chooser's time-frame text. A restart ("Refresh Time", the
  // reference-time window's Ok) whose text gives no frame to count goes on counting the frame of
  // the last start or restart that had one, from the reference it reads now; before any, it
  // counts nothing. The chooser's own start counts what was picked or nothing.
  enum class StartKind { kStart, kRestart };
  void cmdStartTimer(StartKind kind = StartKind::kRestart);
  void cmdStopTimer();
  // The alerts never hold the thread: each does what is due at once and leaves its later steps
  // to the window's alert sequence (sound at once; the balloon's lines at once and its show
  // 700 ms later; the flash's colour changes 200 ms apart).
  void Command1();  // sound alert
  void Command2();  // balloon alert
  void Command3();  // colour-flash alert
  void AlertIt();   // all three alerts, for the test
  void ShellTrayModifyTip();
  void ShellAdd();

  void StartTimer(int16_t iPeriod);
  void StopTimer();
  void TopMost(int value);

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void tmrDisplayTime_Timer();
  void Label_MouseDown(int button);

  friend void TestTimerColors();
  // Ends the sequence under way, if any, before a new one starts.
  void BeginAlerts();
  // A colour step of a flash, which notes whether it left the alarm colours on.
  void FlashStep(bool alarm);
  // The balloon just loaded or given its lines shows ms later, if it is still there then.
  void ShowBalloonAfter(uint32_t ms);

  // The alert sequence: its steps act on this window and go with it.
  countdown::AlertSteps alerts_{this, tmrAlerts};
  // The last colour step of the sequence under way gave the labels the alarm colours.
  bool alarmShown_ = false;

  // The display of the tick before, since the last StartTimer: an alert is raised when the
  // matching display arrives, not again on every tick of the same second.
  std::string lastDisplay_;
  // The frame of the last start or restart that counted, for a restart that gives none.
  std::optional<int16_t> lastFrame_;
};

// The Functions menu's two colour commands, which act only on the countdown window (loading it
// unseen when needed): "Re Apend" reads the four colour files again and applies them, "Emergency
// Fix" shows the alarm colours until the next time the configured ones are applied.
void ReApendTimerColors();
void EmergencyFixTimerColors();
// The colour-flash test of "Test Colors", on the countdown window.
void TestTimerColors();
