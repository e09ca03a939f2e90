// The countdown window's alert actions: the sound, the balloon and the colour flash, each unless
// its "Disable" mark is checked, and all three together for "Test Alerts", which reads no mark.
#include "countdown/frmTimer.h"

#include "app/Forms.h"
#include "countdown/Balloon.h"
#include "countdown/Sound.h"
#include "settings/frmSound.h"
#include "toolkit/Clock.h"
#include "toolkit/Events.h"
#include "tray/frmMenu.h"
#include "ui/WindowOps.h"

namespace {

// The sound chooser's path box; reading it loads the chooser unseen, which fills it from
// "Sound.txt".
std::string AlertSoundPath() { return forms.get<frmSound>().Text1.Text(); }

}  // namespace

void frmTimer::Command1() {
  if (forms.MenuWindow().mnuDisSound.Checked()) return;
  countdown::PlayAlertSound(AlertSoundPath());
}

void frmTimer::Command2() {
  if (forms.MenuWindow().mnuDisBalloon.Checked()) return;
  toolkit::Alive self = LifeToken();
  ShellTrayModifyTip();
  // A pause of 700 ms with the show between its two halves: the thread blocks, the balloon
  // appears, then the pending events run once.
  toolkit::CurrentClock().Sleep(700);
  if (!self) return;
  // Only the balloon whose lines were just set is shown; one that went meanwhile stays gone
  // rather than coming back with its design texts.
  if (Balloon* balloon = forms.loaded<Balloon>()) balloon->Show();
  toolkit::DoEvents();
}

void frmTimer::Command3() {
  if (forms.MenuWindow().mnuDisColors.Checked()) return;
  toolkit::Alive self = LifeToken();
  for (int i = 0; i < 7; ++i) {
    dColors();
    ui::BlockingPause(200);
    // Closed during the pause (an exit, the repair): touch it no more, lest it load anew.
    if (!self) return;
    Colors();
    ui::BlockingPause(200);
    if (!self) return;
  }
}

void frmTimer::AlertIt() {
  toolkit::Alive self = LifeToken();
  countdown::PlayAlertSound(AlertSoundPath());
  ShellTrayModifyTip();
  ui::BlockingPause(700);
  if (!self) return;
  if (Balloon* balloon = forms.loaded<Balloon>()) balloon->Show();
  forms.MenuWindow().Acolors();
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
  static constexpr bool kAlarmSteps[14] = {true,  false, false, false, true,  false, true,
                                           false, true,  false, true,  false, true,  false};
  toolkit::Alive alive = timer.LifeToken();
  for (bool alarm : kAlarmSteps) {
    if (alarm) {
      timer.dColors();
    } else {
      timer.Colors();
    }
    ui::BlockingPause(200);
    if (!alive) return;
  }
}
