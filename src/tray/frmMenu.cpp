// The Functions menu: its tree, the check marks and the three alert-switch toggles.
#include "tray/frmMenu.h"

#include <vector>

#include "app/CloseDowns.h"
#include "app/Forms.h"
#include "countdown/Balloon.h"
#include "countdown/Sound.h"
#include "countdown/frmReference.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "settings/frmAbout.h"
#include "settings/frmControlP.h"
#include "settings/frmFAQ.h"
#include "settings/frmMinE.h"
#include "settings/frmSecE.h"
#include "settings/frmSound.h"
#include "toolkit/Controls.h"
#include "toolkit/Events.h"
#include "toolkit/SystemLibrary.h"
#include "ui/WindowOps.h"

// Builds the Functions menu in two passes: first the tree, then a click handler for each entry
// that is neither a submenu nor a separator. The handlers reach the other windows through forms,
// where get loads a missing window unseen and loaded or unload leaves it alone. The lambdas hold
// this, so the object must stay at its address while its menu can be clicked.
frmMenu::frmMenu() {
  caption_ = "Form3";
  showInTaskbar_ = false;
  SetDesignBounds(0, 0, 3000, 1500);

  mnuFunctions.Add(mnuTray);
  mnuFunctions.Add(mnuFileBar0);
  mnuFunctions.Add(mnuTime);
  mnuTime.Add(mnuRefresh);
  mnuTime.Add(mnuFileBar1);
  mnuTime.Add(mnuChangeTime);
  mnuTime.Add(mnuFileBar2);
  mnuTime.Add(mnuReferenceTime);
  mnuFunctions.Add(mnuFileBar3);
  mnuFunctions.Add(mnuWindow);
  mnuWindow.Add(mnuWinCol);
  mnuWinCol.Add(mnuReApendColors);
  mnuWinCol.Add(mnuDefault);
  mnuWindow.Add(mnuFileBar4);
  mnuWindow.Add(mnuOnTop);
  mnuWindow.Add(mnuNormal);
  mnuFunctions.Add(mnuFileBar5);
  mnuFunctions.Add(mnuNotofy);
  mnuNotofy.Add(mnuBalloon);
  mnuBalloon.Add(mnuDisBalloon);
  mnuBalloon.Add(mnuDisSound);
  mnuBalloon.Add(mnuDisColors);
  mnuNotofy.Add(mnuTest);
  mnuTest.Add(mnuTestTip);
  mnuTest.Add(mnuTestSound);
  mnuTest.Add(mnuTestColors);
  mnuTest.Add(mnuTestAlerts);
  mnuNotofy.Add(mnuFileBar6);
  mnuNotofy.Add(mnuCAT);
  mnuFunctions.Add(mnuFileBar7);
  mnuFunctions.Add(mnuConfig);
  mnuConfig.Add(mnuConfiguration);
  mnuConfig.Add(mnuFileBar8);
  mnuConfig.Add(mnuMinC);
  mnuConfig.Add(mnuSecC);
  mnuConfig.Add(mnuFileBar9);
  mnuConfig.Add(mnuChangeSound);
  mnuFunctions.Add(mnuFileBar10);
  mnuFunctions.Add(mnuHelp);
  mnuHelp.Add(menuAbout);
  mnuHelp.Add(mnuFAQ);
  mnuHelp.Add(mnuWebsite);
  mnuFunctions.Add(mnuFileBar11);
  mnuFunctions.Add(mnuExit);

  mnuTray.Click = [this] { mnuTray_Click(); };
  mnuRefresh.Click = [this] { mnuRefresh_Click(); };
  mnuChangeTime.Click = [this] { mnuChangeTime_Click(); };
  mnuReferenceTime.Click = [this] { mnuReferenceTime_Click(); };
  mnuReApendColors.Click = [this] { mnuReApendColors_Click(); };
  mnuDefault.Click = [this] { mnuDefault_Click(); };
  mnuOnTop.Click = [this] { mnuOnTop_Click(); };
  mnuNormal.Click = [this] { mnuNormal_Click(); };
  mnuDisBalloon.Click = [this] { mnuDisBalloon_Click(); };
  mnuDisSound.Click = [this] { mnuDisSound_Click(); };
  mnuDisColors.Click = [this] { mnuDisColors_Click(); };
  mnuTestTip.Click = [this] { mnuTestTip_Click(); };
  mnuTestSound.Click = [this] { mnuTestSound_Click(); };
  mnuTestColors.Click = [this] { mnuTestColors_Click(); };
  mnuTestAlerts.Click = [this] { mnuTestAlerts_Click(); };
  mnuCAT.Click = [this] { mnuCAT_Click(); };
  mnuConfiguration.Click = [this] { mnuConfiguration_Click(); };
  mnuMinC.Click = [this] { mnuMinC_Click(); };
  mnuSecC.Click = [this] { mnuSecC_Click(); };
  mnuChangeSound.Click = [this] { mnuChangeSound_Click(); };
  menuAbout.Click = [this] { menuAbout_Click(); };
  mnuFAQ.Click = [this] { mnuFAQ_Click(); };
  mnuWebsite.Click = [this] { mnuWebsite_Click(); };
  mnuExit.Click = [this] { mnuExit_Click(); };
}

// Keeps the two marks opposite, so exactly one is set after a call. It moves no window: the
// callers change the windows themselves first.
void frmMenu::SetOnTopMarks(bool onTop) {
  mnuOnTop.SetChecked(onTop);
  mnuNormal.SetChecked(!onTop);
}

// A toggle changes its own mark and nothing else: no file is written, no alert starts or stops.
void frmMenu::mnuDisBalloon_Click() { mnuDisBalloon.SetChecked(!mnuDisBalloon.Checked()); }
void frmMenu::mnuDisSound_Click() { mnuDisSound.SetChecked(!mnuDisSound.Checked()); }
void frmMenu::mnuDisColors_Click() { mnuDisColors.SetChecked(!mnuDisColors.Checked()); }

void frmMenu::Acolors() { TestTimerColors(); }
void frmMenu::mnuReApendColors_Click() { ReApendTimerColors(); }
void frmMenu::mnuDefault_Click() { EmergencyFixTimerColors(); }

namespace {

// The tests' answers when the countdown window is not on the screen.
constexpr char kNoIntervalMessage[] =
    "Im sorry you have not selected a time interval and/or alert.";
constexpr char kNoAlertMessage[] = "Im sorry you have not selected a time alert.";

}  // namespace

// The icon isn't touched here, so while it is up a left click on it brings the countdown window
// back through WindowProc.
void frmMenu::mnuTray_Click() { forms.get<frmTimer>().Hide(); }

void frmMenu::mnuRefresh_Click() {
  frmTimer& timer = forms.get<frmTimer>();
  timer.cmdStopTimer();
  timer.cmdStartTimer();
}

// The chooser is prepared before it appears. Command3's handler is called directly rather than
// through a posted click, so it has returned by the time Show runs.
void frmMenu::mnuChangeTime_Click() {
  frmStart& chooser = forms.get<frmStart>();
  chooser.Cancel.SetVisible(true);
  chooser.Command3.SetEnabled(true);
  chooser.Command3_Click();
  chooser.Show();
}

void frmMenu::mnuReferenceTime_Click() { ShowInFront(forms.get<frmReference>()); }

namespace {

// The windows that ShowInFront put on top because the chooser or the countdown window stood on
// top when they opened. They were raised only so as not to open behind those two, so "Normal"
// takes them back down with them.
struct RaisedInFront {
  toolkit::Form* form;
  toolkit::Alive alive;
};
std::vector<RaisedInFront> raisedInFront;

void LowerWhatWasRaisedInFront() {
  for (const RaisedInFront& raised : raisedInFront) {
    if (raised.alive && raised.form->Hwnd()) {
      SetWindowPos(raised.form->Hwnd(), HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  raisedInFront.clear();
}

}  // namespace

// Both windows are loaded if need be before their order changes. The marks come last, so they stay
// as they were if either step throws.
void frmMenu::mnuOnTop_Click() {
  forms.get<frmStart>().ontop();
  forms.get<frmTimer>().ontop();
  SetOnTopMarks(true);
}

void frmMenu::mnuNormal_Click() {
  forms.get<frmStart>().normal();
  forms.get<frmTimer>().normal();
  SetOnTopMarks(false);
  LowerWhatWasRaisedInFront();
}

// Visibility decides here, not whether the window is loaded: a countdown hidden to the tray gets
// the message box instead of the test, just as in the sound test.
void frmMenu::mnuTestTip_Click() {
  frmTimer& timer = forms.get<frmTimer>();
  if (!timer.Visible()) {
    toolkit::MsgBox(kNoIntervalMessage);
    return;
  }
  timer.ShellTrayModifyTip();
  forms.get<Balloon>().Show();
}

void frmMenu::mnuTestSound_Click() {
  if (!forms.get<frmTimer>().Visible()) {
    toolkit::MsgBox(kNoAlertMessage);
    return;
  }
  // The sound comes from the text box as it stands now; get loads the sound window unseen when it
  // isn't open.
  countdown::PlayAlertSound(forms.get<frmSound>().Text1.Text());
}

void frmMenu::mnuTestColors_Click() { Acolors(); }

// Unlike the tip and sound tests, this one doesn't look at visibility before calling the countdown
// window, and get loads that window if it is missing.
void frmMenu::mnuTestAlerts_Click() { forms.get<frmTimer>().AlertIt(); }

// "Current Time" has no effect.
void frmMenu::mnuCAT_Click() {}

void frmMenu::mnuConfiguration_Click() { ShowInFront(forms.get<frmControlP>()); }
void frmMenu::mnuMinC_Click() { ShowInFront(forms.get<frmMinE>()); }
void frmMenu::mnuSecC_Click() { ShowInFront(forms.get<frmSecE>()); }
void frmMenu::mnuChangeSound_Click() { ShowInFront(forms.get<frmSound>()); }
void frmMenu::menuAbout_Click() { ShowInFront(forms.get<frmAbout>()); }
void frmMenu::mnuFAQ_Click() { ShowInFront(forms.get<frmFAQ>()); }

void frmMenu::mnuWebsite_Click() {
  // The shell's library is loaded here rather than at the start (see tray/NotifyIcon.cpp).
  using Execute = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
  auto execute = toolkit::SystemFunction<Execute>("shell32.dll", "ShellExecuteA");
  if (!execute) return;
  // A web page opens in a normal window; no parameters go with an address.
  execute(Hwnd(), "open", std::string(kWebsiteAddress).c_str(), nullptr, "", SW_SHOWNORMAL);
}

// Every window of the program (app::kMenuExit), this one half-way through at the chooser's unload:
// nothing here touches it after the table has run.
void frmMenu::mnuExit_Click() { app::RunCloseDown(app::kMenuExit); }

void ShowFunctionsMenu(toolkit::Form& owner) {
  frmMenu& menu = forms.MenuWindow();
  if (!owner.Hwnd()) return;
  menu.mnuFunctions.Popup(owner.Hwnd());
}

// Buttons other than left and right do nothing.
void DragOrShowFunctionsMenu(toolkit::Form& form, int button) {
  if (button == toolkit::kLeftButton) {
    ui::BeginWindowDrag(form);
  } else if (button == toolkit::kRightButton) {
    ShowFunctionsMenu(form);
  }
}

namespace {

bool ShownOnTop(const toolkit::Form* f) {
  return f && f->Visible() && (GetWindowLongA(f->Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

}  // namespace

void ShowInFront(toolkit::Form& form) {
  form.Show();
  if (!form.Visible()) return;  // gone in its own load, for a missing file
  if (ShownOnTop(forms.loaded<frmStart>()) || ShownOnTop(forms.loaded<frmTimer>())) {
    SetWindowPos(form.Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Each window once, and none that has gone since.
    std::erase_if(raisedInFront,
                  [&](const RaisedInFront& r) { return !r.alive || r.form == &form; });
    raisedInFront.push_back({&form, form.LifeToken()});
  }
}
