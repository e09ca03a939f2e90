// The Functions menu: its tree, the check marks and the three alert-switch toggles.
#include "tray/frmMenu.h"

#include "app/Forms.h"
#include "countdown/frmTimer.h"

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

void frmMenu::SetOnTopMarks(bool onTop) {
  mnuOnTop.SetChecked(onTop);
  mnuNormal.SetChecked(!onTop);
}

// A toggle changes its own mark and nothing else: no file is written, no alert starts or stops.
void frmMenu::mnuDisBalloon_Click() { mnuDisBalloon.SetChecked(!mnuDisBalloon.Checked()); }
void frmMenu::mnuDisSound_Click() { mnuDisSound.SetChecked(!mnuDisSound.Checked()); }
void frmMenu::mnuDisColors_Click() { mnuDisColors.SetChecked(!mnuDisColors.Checked()); }

// The commands below come with the windows they drive.
void frmMenu::Acolors() {
  TestTimerColors();
}
void frmMenu::mnuTray_Click() {}
void frmMenu::mnuRefresh_Click() {}
void frmMenu::mnuChangeTime_Click() {}
void frmMenu::mnuReferenceTime_Click() {}
void frmMenu::mnuReApendColors_Click() {
  ReApendTimerColors();
}
void frmMenu::mnuDefault_Click() {
  EmergencyFixTimerColors();
}
void frmMenu::mnuOnTop_Click() {}
void frmMenu::mnuNormal_Click() {}
void frmMenu::mnuTestTip_Click() {}
void frmMenu::mnuTestSound_Click() {}
void frmMenu::mnuTestColors_Click() {}
void frmMenu::mnuTestAlerts_Click() {}
void frmMenu::mnuCAT_Click() {}
void frmMenu::mnuConfiguration_Click() {}
void frmMenu::mnuMinC_Click() {}
void frmMenu::mnuSecC_Click() {}
void frmMenu::mnuChangeSound_Click() {}
void frmMenu::menuAbout_Click() {}
void frmMenu::mnuFAQ_Click() {}
void frmMenu::mnuWebsite_Click() {}
void frmMenu::mnuExit_Click() {}

void ShowFunctionsMenu(toolkit::Form& owner) {
  frmMenu& menu = forms.menu();
  if (!owner.hwnd()) return;
  menu.mnuFunctions.Popup(owner.hwnd());
}
