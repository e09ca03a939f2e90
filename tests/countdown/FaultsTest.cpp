// Faults from outside while the program runs: the configuration directory deleted while
// counting, a read-only alert time at a persistent pick, the positions folder gone at exit. The
// program keeps working, and nothing the user saved elsewhere is lost.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include "app/Forms.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "startup/frmOops.h"
#include "support/ProgramSandbox.h"
#include "support/TestSupport.h"
#include "tray/frmMenu.h"

namespace {

using testing_support::FakeClock;
using testing_support::ScratchConfigDir;

class Faults : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteDefaults();
    dir.WriteBytes("verify.cfg", "\r\n");
    clock.SetTime(10, 7, 30);
  }
  static void Pick(toolkit::ComboBox& list, const std::string& entry) {
    int index = -1;
    for (int i = 0; i < list.ListCount(); ++i) {
      if (list.List(i) == entry) index = i;
    }
    ASSERT_GE(index, 0) << entry;
    SendMessageA(list.Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(list.Parent()->Hwnd(), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(list.Hwnd()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list.Hwnd()));
  }
  static void Tick(frmTimer& t) { SendMessageA(t.Hwnd(), WM_TIMER, t.tmrDisplayTime.Id(), 0); }

  ScratchConfigDir dir;
  FakeClock clock;
  testing_support::MsgBoxRecorder boxes;
  std::vector<std::string> played;
  testing_support::ProgramSandbox program{
      {.sound = [this](const std::string& path, unsigned) { played.push_back(path); }}};
};

TEST_F(Faults, TheDirectoryDeletedWhileCountingIsRebuiltByTheNextRepair) {
  forms.StartupWindow();
  frmStart& chooser = forms.get<frmStart>();
  Pick(chooser.Combo1, "15");
  frmTimer& timer = forms.get<frmTimer>();
  Tick(timer);
  EXPECT_EQ(timer.lblCountDown.Caption(), "07:30");

  // The whole directory goes; the countdown needs no file and goes on.
  std::string root = dir.Path();
  SHFILEOPSTRUCTA op = {};
  std::string tree = root.substr(0, root.size() - 1) + '\0' + '\0';
  op.wFunc = FO_DELETE;
  op.pFrom = tree.c_str();
  op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  ASSERT_EQ(SHFileOperationA(&op), 0);
  ASSERT_FALSE(config::DirectoryExists(root));
  clock.SetTime(10, 14, 40);
  Tick(timer);
  EXPECT_EQ(timer.lblCountDown.Caption(), "00:20");
  clock.Advance(700);  // the sound comes with the balloon's show
  SendMessageA(timer.Hwnd(), WM_TIMER, timer.tmrAlerts.Id(), 0);
  EXPECT_EQ(played.size(), 1u);  // the alert still sounds, from the path in the sound chooser

  // The next reader finds a file missing; the repair rebuilds everything.
  SendMessageA(forms.MenuWindow().Hwnd(), WM_COMMAND, forms.MenuWindow().mnuReApendColors.Id(), 0);
  ASSERT_NE(forms.loaded<frmOops>(), nullptr);
  EXPECT_EQ(boxes.texts.size(), 3u);  // the three colour files it names
  testing_support::PumpFor(2600);
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr) << "the repair closes the countdown window";
  for (const auto& f : config::ConfigDefaults) {
    const std::string name(f.name);
    EXPECT_EQ(dir.ReadBytes(name), f.Bytes()) << name;
  }
  EXPECT_TRUE(chooser.Visible());
}

TEST_F(Faults, AReadOnlyAlertTimeKeepsItsValueAtAPersistentPick) {
  const std::string path = config::Path(config::kAlertTimeTxt);
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
  forms.StartupWindow();
  frmStart& chooser = forms.get<frmStart>();
  Pick(chooser.Combo2, "30");
  EXPECT_EQ(dir.ReadBytes("alertTime.txt"), "20\r\n");
  EXPECT_FALSE(IsWindowEnabled(chooser.Combo2.Hwnd()));
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);  // the file is there: nothing to repair
  Pick(chooser.Combo1, "15");
  EXPECT_EQ(AlertSeconds, "20");
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Faults, ExitWithThePositionsFolderGoneEndsTheRunAndTouchesNothingElse) {
  forms.StartupWindow();
  Pick(forms.get<frmStart>().Combo1, "15");
  for (const char* p : {"TimerL", "TimerT", "BalloonL", "BalloonT"}) {
    dir.Delete(std::string("Positions\\") + p + ".txt");
  }
  ASSERT_TRUE(RemoveDirectoryA((dir.Path() + "Positions").c_str()));
  auto before = dir.Snapshot();
  SendMessageA(forms.MenuWindow().Hwnd(), WM_COMMAND, forms.MenuWindow().mnuExit.Id(), 0);
  EXPECT_FALSE(forms.AnyLoaded());
  EXPECT_EQ(dir.Snapshot(), before);
}

}  // namespace
