// The countdown window's alert actions: the sound, the balloon and the colour flash, each unless
// its "Disable" mark is checked, and all three together for "Test Alerts", which reads no mark.
// Their timed steps run in the window's alert sequence while the countdown and the user go on.
#include "app/Forms.h"
#include "countdown/Balloon.h"
#include "countdown/Sound.h"
#include "countdown/frmTimer.h"
#include "settings/frmSound.h"
#include "toolkit/Events.h"
#include "tray/frmMenu.h"

namespace {

// The sound chooser's path box; reading it loads the chooser unseen, which fills it from
// "Sound.txt".
std::string AlertSoundPath() { return forms.get<frmSound>().Text1.Text(); }

}  // namespace

// A new sequence (the tick's alerts, "Test Alerts", "Test Colors") started while one runs ends
// that one at once and starts from its own beginning, so two never interleave. A cut in the
// middle of a flash would leave the alarm colours standing, so the configured ones go back first.
void frmTimer::BeginAlerts() {
  if (alerts_.Pending() && alarmShown_) Colors();
  alarmShown_ = false;
  alerts_.Begin();
}

void frmTimer::FlashStep(bool alarm) {
  if (alarm) {
    dColors();
  } else {
    Colors();
  }
  alarmShown_ = alarm;
}

void frmTimer::ShowBalloonAfter(uint32_t ms) {
  // Only the balloon whose lines were just set is shown; one that went meanwhile stays gone
  // rather than coming back with its design texts.
  Balloon* balloon = forms.loaded<Balloon>();
  toolkit::Alive lines = balloon ? balloon->LifeToken() : toolkit::Alive();
  alerts_.Then(ms, [lines] {
    if (lines) forms.loaded<Balloon>()->Show();
  });
}

void frmTimer::Command1() {
  if (forms.MenuWindow().mnuDisSound.Checked()) return;
  countdown::PlayAlertSound(AlertSoundPath());
}

void frmTimer::Command2() {
  if (forms.MenuWindow().mnuDisBalloon.Checked()) return;
  ShellTrayModifyTip();
  ShowBalloonAfter(700);
}

// Seven times the alarm colours for 200 ms, then the configured colours for 200 ms; the last
// stay. It does not ask whether the window is on the screen.
void frmTimer::Command3() {
  if (forms.MenuWindow().mnuDisColors.Checked()) return;
  for (int i = 0; i < 7; ++i) {
    alerts_.Then(i == 0 ? 0 : 200, [this] { FlashStep(true); });
    alerts_.Then(200, [this] { FlashStep(false); });
  }
}

// Not the tick's order: the sound first, then the balloon, then the flash test.
void frmTimer::AlertIt() {
  BeginAlerts();
  countdown::PlayAlertSound(AlertSoundPath());
  ShellTrayModifyTip();
  ShowBalloonAfter(700);
  alerts_.Then(0, [] { forms.MenuWindow().Acolors(); });
}

void frmTimer::ShellTrayModifyTip() {
  // The first reference loads the balloon unseen; its Load runs before the first line is set.
  Balloon& balloon = forms.get<Balloon>();
  balloon.Label1.SetCaption(Text3);
  balloon.Label2.SetCaption(Text1);
}

// frmMenu's Acolors: the flash test behind "Test Colors" and "Test Alerts". It reads no mark.
// Its steps are not the alert's strict alternation: the first alarm is followed by three
// configured steps, then the two alternate.
void TestTimerColors() {
  // Refers to the countdown window, so a window that is not loaded loads (unseen) here, and
  // counts as not visible.
  frmTimer& timer = forms.get<frmTimer>();
  if (!timer.Visible()) {
    toolkit::MsgBox("Im sorry you have not selected a time alert.");
    return;
  }
  // A sequence of its own, also as the last step of "Test Alerts", which it so ends.
  timer.BeginAlerts();
  static constexpr bool kAlarmSteps[14] = {true,  false, false, false, true,  false, true,
                                           false, true,  false, true,  false, true,  false};
  bool first = true;
  for (bool alarm : kAlarmSteps) {
    timer.alerts_.Then(first ? 0 : 200, [&timer, alarm] { timer.FlashStep(alarm); });
    first = false;
  }
}
