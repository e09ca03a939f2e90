// The start-up window: which window a run opens for each state of "verify.cfg", and that the
// start-up window itself is never seen, neither on the screen nor in the taskbar.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/Forms.h"
#include "countdown/frmStart.h"
#include "startup/frmLoad.h"
#include "startup/frmOops.h"
#include "startup/frmSplash.h"
#include "support/TestSupport.h"

namespace {

using testing_support::ScratchConfigDir;

// Every show of a window titled "Form11" while the hook is in.
int g_shows = 0;
// Runs before the window procedure for each message sent within the hooked thread, so a show is
// counted even if the window is hidden again at once.
LRESULT CALLBACK WatchShows(int code, WPARAM wp, LPARAM lp) {
  const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lp);
  // ShowWindow announces itself with WM_SHOWWINDOW, while SetWindowPos with SWP_SHOWWINDOW shows a
  // window through its position change. One show may match both and count twice, which does no
  // harm because the test compares the count with zero.
  bool shows = (msg->message == WM_SHOWWINDOW && msg->wParam) ||
               (msg->message == WM_WINDOWPOSCHANGING &&
                (reinterpret_cast<const WINDOWPOS*>(msg->lParam)->flags & SWP_SHOWWINDOW));
  if (code == HC_ACTION && shows) {
    char title[32] = {};
    GetWindowTextA(msg->hwnd, title, sizeof title);
    if (std::string(title) == "Form11") ++g_shows;
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

enum class Layout {
  NoDirectory,  // the configuration directory itself is missing
  NoFile,       // the directory is there, "verify.cfg" is not
  File,         // "verify.cfg" holds the bytes
  HiddenFile,   // ... but is hidden, which counts as missing
  LockedFile,   // ... but another program holds it open and it cannot be read
};

// The name becomes the last part of the test's name, so it must be unique in the list and made of
// letters and digits. NoDirectory and NoFile ignore the bytes.
struct VerifyCase {
  const char* name;
  Layout layout;
  std::string bytes;
  bool opensChooser;  // else the splash window
};

class StartUp : public ::testing::TestWithParam<VerifyCase> {
 protected:
  // Runs before dir is destroyed, so the lock is gone by then; a file held open without sharing
  // cannot be deleted.
  void TearDown() override {
    forms.Reset();
    if (locked_ != INVALID_HANDLE_VALUE) CloseHandle(locked_);
  }
  ScratchConfigDir dir;
  HANDLE locked_ = INVALID_HANDLE_VALUE;
};

TEST_P(StartUp, VerifyDecidesBetweenTheCheckAndTheChooserAndTheStartUpWindowStaysUnseen) {
  const VerifyCase& c = GetParam();
  dir.WriteDefaults();
  const std::string verify = dir.Path() + "verify.cfg";
  switch (c.layout) {
    case Layout::NoDirectory:
      config::SetDirForTesting(dir.Path() + "absent\\");
      break;
    case Layout::NoFile:
      dir.Delete("verify.cfg");
      break;
    case Layout::File:
      dir.WriteBytes("verify.cfg", c.bytes);
      break;
    case Layout::HiddenFile:
      dir.WriteBytes("verify.cfg", c.bytes);
      SetFileAttributesA(verify.c_str(), FILE_ATTRIBUTE_HIDDEN);
      break;
    case Layout::LockedFile:
      dir.WriteBytes("verify.cfg", c.bytes);
      locked_ = CreateFileA(verify.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
      ASSERT_NE(locked_, INVALID_HANDLE_VALUE);
      break;
  }

  g_shows = 0;
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, &WatchShows, nullptr, GetCurrentThreadId());
  forms.StartupWindow();
  UnhookWindowsHookEx(hook);

  frmStart* chooser = forms.loaded<frmStart>();
  frmSplash* splash = forms.loaded<frmSplash>();
  if (c.opensChooser) {
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->Visible());
    EXPECT_EQ(splash, nullptr) << "the splash window is never loaded in this run";
  } else {
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->Visible());
    EXPECT_EQ(chooser, nullptr);
  }
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);

  frmLoad* start = forms.loaded<frmLoad>();
  ASSERT_NE(start, nullptr) << "it stays loaded until an exit";
  EXPECT_FALSE(start->Visible());
  EXPECT_EQ(g_shows, 0) << "not even for a moment";
  EXPECT_EQ(start->Caption(), "Form11");
  const LONG exStyle = GetWindowLongA(start->Hwnd(), GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
}

// An empty last line opens the chooser: "1\r\n" leads to the splash window, but "1\r\n\r\n" to the
// chooser. Two double quotes count as empty too, whereas "0" and "off" still run the check. A
// missing or hidden file leads to the splash window, an unreadable one to the chooser.
INSTANTIATE_TEST_SUITE_P(
    Verify, StartUp,
    ::testing::Values(VerifyCase{"NoConfigDirectory", Layout::NoDirectory, "", false},
                      VerifyCase{"NoVerifyFile", Layout::NoFile, "", false},
                      VerifyCase{"One", Layout::File, "1\r\n", false},
                      VerifyCase{"On", Layout::File, "On\r\n", false},
                      VerifyCase{"Zero", Layout::File, "0\r\n", false},
                      VerifyCase{"OtherText", Layout::File, "off\r\n", false},
                      VerifyCase{"HiddenEmptyFile", Layout::HiddenFile, "\r\n", false},
                      VerifyCase{"OneEmptyLine", Layout::File, "\r\n", true},
                      VerifyCase{"NoBytes", Layout::File, "", true},
                      VerifyCase{"LastLineEmpty", Layout::File, "1\r\n\r\n", true},
                      VerifyCase{"TwoDoubleQuotes", Layout::File, "\"\"\r\n", true},
                      VerifyCase{"Unreadable", Layout::LockedFile, "1\r\n", true}),
    [](const ::testing::TestParamInfo<VerifyCase>& info) { return std::string(info.param.name); });

}  // namespace
