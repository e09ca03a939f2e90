// The commands of the Functions menu, picked the way a pick arrives: WM_COMMAND with the item's
// id at frmMenu.
#include <gtest/gtest.h>

#include "app/Forms.h"
#include "countdown/Balloon.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "settings/frmSecE.h"
#include "startup/frmLoad.h"
#include "startup/frmOops.h"
#include "support/ProgramSandbox.h"
#include "support/TestSupport.h"
#include "tray/NotifyIcon.h"
#include "tray/frmMenu.h"

namespace {

using testing_support::FakeClock;
using testing_support::MsgBoxRecorder;
using testing_support::ScratchConfigDir;

// Runs the program against a scratch directory, a fake clock and recorders for message boxes,
// sounds and shell calls. Tests pick a command and then read those records, the windows' state and
// the files.
class MenuCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteDefaults();
    dir.WriteBytes("verify.cfg", "\r\n");  // the start-up check off: the chooser opens at once
    // The countdown texts below follow from this time: a 15 minute frame ends at 10:15, which
    // leaves 07:30, and a 30 minute frame ends at 10:30, which leaves 22:30.
    clock.SetTime(10, 7, 30);
  }

  // A run as the program starts it, with the chooser open.
  frmStart& Run() {
    forms.StartupWindow();
    return forms.get<frmStart>();
  }
  // A run with a countdown of 15 minutes started from the chooser.
  frmTimer& RunCounting() {
    frmStart& chooser = Run();
    // The entry is found by its text, so the order of the list does not matter. Without a "15" the
    // index stays -1, which clears the selection instead of making one.
    int index = -1;
    for (int i = 0; i < chooser.Combo1.ListCount(); ++i) {
      if (chooser.Combo1.List(i) == "15") index = i;
    }
    SendMessageA(chooser.Combo1.Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's choice would
    // send is sent by hand: control id in the low word, code in the high word, the list's handle
    // in lParam.
    SendMessageA(chooser.Hwnd(), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(chooser.Combo1.Hwnd()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(chooser.Combo1.Hwnd()));
    // loaded() gives null for a window that is not there, so this relies on the selection above
    // having loaded the countdown window.
    return *forms.loaded<frmTimer>();
  }
  // Taking a pointer to member lets a test name an item without holding the menu window.
  // SendMessageA returns only after the command has been handled, so checks can follow at once.
  static void Pick(toolkit::MenuItem frmMenu::*item) {
    frmMenu& menu = forms.MenuWindow();
    SendMessageA(menu.Hwnd(), WM_COMMAND, (menu.*item).Id(), 0);
  }

  ScratchConfigDir dir;
  FakeClock clock;
  MsgBoxRecorder boxes;
  std::vector<std::string> played;
  std::vector<DWORD> shell;
  // Declared after played and shell because its callbacks write to them: members are destroyed in
  // reverse order, so both vectors outlast it. The shell callback answers TRUE, so every icon call
  // counts as accepted.
  testing_support::ProgramSandbox program{
      {.sound = [this](const std::string& path, unsigned) { played.push_back(path); },
       .shell = [this](DWORD message, const void*) -> BOOL {
         shell.push_back(message);
         return TRUE;
       }}};
};

TEST_F(MenuCommands, TestSoundBeforeAnyStartAnswersWithAMessageAndLoadsTheCountdownUnseen) {
  Run();
  Pick(&frmMenu::mnuTestSound);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Im sorry you have not selected a time alert."});
  EXPECT_EQ(boxes.titles.at(0), "Keldmark");
  EXPECT_TRUE(played.empty());
  // loaded() does not create the window, so a pointer here shows that the pick did.
  frmTimer* timer = forms.loaded<frmTimer>();
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Visible());
  // Its loader set the marks from the default switch files.
  frmMenu& m = forms.MenuWindow();
  EXPECT_TRUE(m.mnuOnTop.Checked());
  EXPECT_FALSE(m.mnuNormal.Checked());
  EXPECT_FALSE(m.mnuDisSound.Checked() || m.mnuDisBalloon.Checked() || m.mnuDisColors.Checked());
}

TEST_F(MenuCommands, TrayThenTestBalloonAnswersWithAMessage) {
  frmTimer& timer = RunCounting();
  ASSERT_TRUE(timer.Visible());
  Pick(&frmMenu::mnuTray);
  EXPECT_FALSE(timer.Visible());
  EXPECT_TRUE(timer.tmrDisplayTime.Enabled());  // still counting
  // The same pick shows a balloon in the next test, where the countdown window has not been sent
  // to the tray.
  Pick(&frmMenu::mnuTestTip);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{
                             "Im sorry you have not selected a time interval and/or alert."});
  EXPECT_EQ(forms.loaded<Balloon>(), nullptr);
}

TEST_F(MenuCommands, TheTestsIgnoreTheAlertSwitches) {
  RunCounting();
  // Both marks start unchecked, so these two picks switch the sound and the balloon off before
  // they are tested.
  Pick(&frmMenu::mnuDisSound);
  Pick(&frmMenu::mnuDisBalloon);
  Pick(&frmMenu::mnuTestSound);
  EXPECT_EQ(played, std::vector<std::string>{"C:\\WINDOWS\\Media\\notify.wav"});
  Pick(&frmMenu::mnuTestTip);
  Balloon* balloon = forms.loaded<Balloon>();
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->Visible());
  EXPECT_EQ(balloon->Label1.Caption(), "15 Minute Timer");
  EXPECT_EQ(balloon->Label2.Caption(), "20 Second Alert!");
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(MenuCommands, OnTopAndNormalSwapTheMarksAndLeaveOntopCfg) {
  frmTimer& timer = RunCounting();
  frmStart& chooser = forms.get<frmStart>();
  auto topmost = [](toolkit::Form& f) {
    // The style is read from the window itself, so the marks and the real topmost state are
    // checked apart.
    return (GetWindowLongA(f.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  };
  // The second round starts from the state that On Top left in the first, so the swap is seen to
  // work repeatedly.
  for (int round = 0; round < 2; ++round) {
    Pick(&frmMenu::mnuNormal);
    EXPECT_TRUE(forms.MenuWindow().mnuNormal.Checked());
    EXPECT_FALSE(forms.MenuWindow().mnuOnTop.Checked());
    EXPECT_FALSE(topmost(timer));
    EXPECT_FALSE(topmost(chooser));
    Pick(&frmMenu::mnuOnTop);
    EXPECT_TRUE(forms.MenuWindow().mnuOnTop.Checked());
    EXPECT_FALSE(forms.MenuWindow().mnuNormal.Checked());
    EXPECT_TRUE(topmost(timer));
    EXPECT_TRUE(topmost(chooser));
  }
  EXPECT_EQ(dir.ReadBytes("ontop.cfg"), "1\r\n");
}

TEST_F(MenuCommands, ChangeTimeReopensTheChooserWhileTheCountdownGoesOn) {
  frmTimer& timer = RunCounting();
  frmStart& chooser = forms.get<frmStart>();
  ASSERT_FALSE(chooser.Visible());
  Pick(&frmMenu::mnuChangeTime);
  EXPECT_TRUE(chooser.Visible());
  EXPECT_TRUE(timer.tmrDisplayTime.Enabled());
  EXPECT_TRUE(timer.Visible());
  EXPECT_TRUE(chooser.Command1.Visible());
  EXPECT_TRUE(chooser.Cancel.Visible());
  EXPECT_FALSE(chooser.Command3.Visible());
  EXPECT_EQ(chooser.Combo1.Text(), "Time Frames");
  EXPECT_EQ(chooser.Combo2.Text(), "Seconds Remain");
  EXPECT_EQ(chooser.Combo3.Text(), "Seconds Remain");
  for (auto* list : {&chooser.Combo1, &chooser.Combo2, &chooser.Combo3}) {
    EXPECT_TRUE(IsWindowEnabled(list->Hwnd()));
  }
}

TEST_F(MenuCommands, RefreshTimeWithThePlaceholderTextLeavesTheProgramWorking) {
  frmTimer& timer = RunCounting();
  // Sending WM_TIMER by hand updates the label without waiting for the real timer.
  SendMessageA(timer.Hwnd(), WM_TIMER, timer.tmrDisplayTime.Id(), 0);
  std::string shown = timer.lblCountDown.Caption();
  EXPECT_EQ(shown, "07:30");
  Pick(&frmMenu::mnuChangeTime);  // the chooser's text is "Time Frames" now: 0 minutes
  Pick(&frmMenu::mnuRefresh);
  // No frame in that text: the countdown goes on with the one it had.
  EXPECT_TRUE(timer.tmrDisplayTime.Enabled());
  EXPECT_EQ(timer.PeriodMinutes, 15);
  SendMessageA(timer.Hwnd(), WM_TIMER, timer.tmrDisplayTime.Id(), 0);
  // The clock still stands at 10:07:30, so an unchanged 15 minute frame must give the same text.
  EXPECT_EQ(timer.lblCountDown.Caption(), shown);
  // A frame typed in counts from the next restart.
  frmStart& chooser = forms.get<frmStart>();
  chooser.Combo1.SetText("30");
  Pick(&frmMenu::mnuRefresh);
  EXPECT_TRUE(timer.tmrDisplayTime.Enabled());
  SendMessageA(timer.Hwnd(), WM_TIMER, timer.tmrDisplayTime.Id(), 0);
  EXPECT_EQ(timer.lblCountDown.Caption(), "22:30");
}

TEST_F(MenuCommands, CurrentTimeDoesNothing) {
  RunCounting();
  auto before = dir.Snapshot();
  Pick(&frmMenu::mnuCAT);
  EXPECT_EQ(dir.Snapshot(), before);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_TRUE(played.empty());
}

TEST_F(MenuCommands, ExitEndsTheRunWithAnEditorOpen) {
  RunCounting();
  // Exit has to unload this window too, or AnyLoaded() stays true.
  forms.get<frmSecE>().Show();
  Pick(&frmMenu::mnuExit);
  EXPECT_FALSE(forms.AnyLoaded());
  // The countdown window went: its icon was removed and its place saved.
  EXPECT_EQ(shell.back(), static_cast<DWORD>(NIM_DELETE));
  // The default file holds 1000, so any other content shows that the unload wrote the position.
  EXPECT_NE(dir.ReadBytes("Positions\\TimerL.txt"), "1000\r\n");
}

TEST_F(MenuCommands, ExitWhileTheRepairWindowWaitsRunsNoRepair) {
  Run();
  forms.get<frmOops>().Show();
  // With the file gone, a repair that ran after all would show by bringing it back.
  dir.Delete("Minutes.txt");
  Pick(&frmMenu::mnuExit);
  EXPECT_FALSE(forms.AnyLoaded());
  testing_support::PumpFor(2500);  // past the repair window's 2000 ms
  EXPECT_FALSE(forms.AnyLoaded());
  EXPECT_EQ(dir.ReadBytes("Minutes.txt"), "<missing>");
}

TEST_F(MenuCommands, ExitInARunThatNeverLoadedTheCountdownWindowTouchesNoIconOrPosition) {
  Run();
  Pick(&frmMenu::mnuExit);
  EXPECT_FALSE(forms.AnyLoaded());
  // Not even a remove may reach the shell, as no countdown window was loaded to own an icon.
  EXPECT_TRUE(shell.empty());
  EXPECT_EQ(dir.ReadBytes("Positions\\TimerL.txt"), "1000\r\n");
  EXPECT_EQ(dir.ReadBytes("Positions\\TimerT.txt"), "1000\r\n");
}

}  // namespace
