// frmMenu: the never-shown window that owns the "Functions" popup menu. Five of its items carry
// the program's only run-time store of the three alert switches and of the on-top state.
#pragma once

#include <string_view>

#include "toolkit/Form.h"
#include "toolkit/Menu.h"

// The maker's web site, which "Visit Website" hands to the shell.
inline constexpr std::string_view kWebsiteAddress = "https://keldmark.example/";

class frmMenu : public toolkit::Form {
 public:
  frmMenu();

  // The menu tree, in display order.
  toolkit::MenuItem mnuFunctions{"mnuFunctions", "Functions"};
  toolkit::MenuItem mnuTray{"mnuTray", "Tray"};
  toolkit::MenuItem mnuFileBar0{"mnuFileBar0", "-"};
  toolkit::MenuItem mnuTime{"mnuTime", "Time"};
  toolkit::MenuItem mnuRefresh{"mnuRefresh", "Refresh Time"};
  toolkit::MenuItem mnuFileBar1{"mnuFileBar1", "-"};
  toolkit::MenuItem mnuChangeTime{"mnuChangeTime", "Change Time"};
  toolkit::MenuItem mnuFileBar2{"mnuFileBar2", "-"};
  toolkit::MenuItem mnuReferenceTime{"mnuReferenceTime", "Reference Time"};
  toolkit::MenuItem mnuFileBar3{"mnuFileBar3", "-"};
  toolkit::MenuItem mnuWindow{"mnuWindow", "Window"};
  toolkit::MenuItem mnuWinCol{"mnuWinCol", "Colors"};
  toolkit::MenuItem mnuReApendColors{"mnuReApendColors", "Re Apend"};
  toolkit::MenuItem mnuDefault{"mnuDefault", "Emergency Fix"};
  toolkit::MenuItem mnuFileBar4{"mnuFileBar4", "-"};
  toolkit::MenuItem mnuOnTop{"mnuOnTop", "On Top"};
  toolkit::MenuItem mnuNormal{"mnuNormal", "Normal"};
  toolkit::MenuItem mnuFileBar5{"mnuFileBar5", "-"};
  toolkit::MenuItem mnuNotofy{"mnuNotofy", "Alerts"};
  toolkit::MenuItem mnuBalloon{"mnuBalloon", "Settings"};
  toolkit::MenuItem mnuDisBalloon{"mnuDisBalloon", "Disable Balloon"};
  toolkit::MenuItem mnuDisSound{"mnuDisSound", "Disable Sound"};
  toolkit::MenuItem mnuDisColors{"mnuDisColors", "Disable Colors"};
  toolkit::MenuItem mnuTest{"mnuTest", "Test"};
  toolkit::MenuItem mnuTestTip{"mnuTestTip", "Test Balloon"};
  toolkit::MenuItem mnuTestSound{"mnuTestSound", "Test Sound"};
  toolkit::MenuItem mnuTestColors{"mnuTestColors", "Test Colors"};
  toolkit::MenuItem mnuTestAlerts{"mnuTestAlerts", "Test Alerts"};
  toolkit::MenuItem mnuFileBar6{"mnuFileBar6", "-"};
  toolkit::MenuItem mnuCAT{"mnuCAT", "Current Time"};
  toolkit::MenuItem mnuFileBar7{"mnuFileBar7", "-"};
  toolkit::MenuItem mnuConfig{"mnuConfig", "Config"};
  toolkit::MenuItem mnuConfiguration{"mnuConfiguration", "Control Panel"};
  toolkit::MenuItem mnuFileBar8{"mnuFileBar8", "-"};
  toolkit::MenuItem mnuMinC{"mnuMinC", "Minutes Array"};
  toolkit::MenuItem mnuSecC{"mnuSecC", "Seconds Array"};
  toolkit::MenuItem mnuFileBar9{"mnuFileBar9", "-"};
  toolkit::MenuItem mnuChangeSound{"mnuChangeSound", "Change Sound"};
  toolkit::MenuItem mnuFileBar10{"mnuFileBar10", "-"};
  toolkit::MenuItem mnuHelp{"mnuHelp", "Help"};
  toolkit::MenuItem menuAbout{"menuAbout", "About"};
  toolkit::MenuItem mnuFAQ{"mnuFAQ", "FAQ"};
  toolkit::MenuItem mnuWebsite{"mnuWebsite", "Visit Website"};
  toolkit::MenuItem mnuFileBar11{"mnuFileBar11", "-"};
  toolkit::MenuItem mnuExit{"mnuExit", "Exit"};

  // Sets the on-top pair: one mark checked, the other not, so the two are never both checked.
  void SetOnTopMarks(bool onTop);

  // The hidden button "AColros": the colour-flash test of the alerts.
  void Acolors();

  // The items' commands.
  void mnuTray_Click();
  void mnuRefresh_Click();
  void mnuChangeTime_Click();
  void mnuReferenceTime_Click();
  void mnuReApendColors_Click();
  void mnuDefault_Click();
  void mnuOnTop_Click();
  void mnuNormal_Click();
  void mnuDisBalloon_Click();
  void mnuDisSound_Click();
  void mnuDisColors_Click();
  void mnuTestTip_Click();
  void mnuTestSound_Click();
  void mnuTestColors_Click();
  void mnuTestAlerts_Click();
  void mnuCAT_Click();
  void mnuConfiguration_Click();
  void mnuMinC_Click();
  void mnuSecC_Click();
  void mnuChangeSound_Click();
  void menuAbout_Click();
  void mnuFAQ_Click();
  void mnuWebsite_Click();
  void mnuExit_Click();
};

// Pops the "Functions" menu up at the mouse as a popup menu of owner, and returns when it has
// closed. Loads frmMenu unseen when needed.
void ShowFunctionsMenu(toolkit::Form& owner);

// A press on a label that moves its window: the left button drags the window, the right button
// opens the Functions menu at once and leaves the window where it is. A move loop started by any
// other button would wait for a left release, and the window would follow the pointer until then.
void DragOrShowFunctionsMenu(toolkit::Form& form, int button);

// Shows a window the user asked for, in front. While the chooser or the countdown window is shown
// on top of all others, a window shown the usual way would open behind it: behind the chooser in
// the middle of the screen, its middle rows out of the mouse's reach. So then it goes on top too,
// until "Normal" takes it back down with them.
void ShowInFront(toolkit::Form& form);
