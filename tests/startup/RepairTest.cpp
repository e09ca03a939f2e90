// The repair window from the outside: its face, one repair however often it is called for, the
// close-down of its seven windows, the end at the reset chooser, and a window closed before its
// tick or during one of the repair's waits.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Forms.h"
#include "config/Catalogue.h"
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
#include "startup/frmOops.h"
#include "startup/frmSplash.h"
#include "support/Files.h"
#include "support/Screen.h"
#include "support/TestSupport.h"
#include "support/WindowWatch.h"
#include "toolkit/Twips.h"
#include "tray/frmMenu.h"

namespace {

using testing_support::FormWatch;
using testing_support::g_created;
using testing_support::g_destroyed;

using testing_support::FakeClock;
using testing_support::PumpFor;
using testing_support::ScratchConfigDir;
using testing_support::Shot;

// The recorded clock, with a chosen wait during which something else happens, as another
// window's handler would run while the repair holds a status.
class InterruptingClock : public FakeClock {
 public:
  size_t at = 0;  // the wait, counted from 1; 0 for none
  std::function<void()> during;
  void WaitStarting(DWORD ms) override {
    FakeClock::WaitStarting(ms);
    if (waits.size() == at && during) during();
  }
};

// Every text a window is given while the recorder is in.
HWND g_watched = nullptr;
std::vector<std::string> g_texts;
LRESULT CALLBACK WatchTexts(int code, WPARAM wp, LPARAM lp) {
  const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (code == HC_ACTION && msg->message == WM_SETTEXT && msg->hwnd == g_watched) {
    g_texts.push_back(reinterpret_cast<const char*>(msg->lParam));
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}
class TextRecorder {
 public:
  explicit TextRecorder(HWND h) {
    g_watched = h;
    g_texts.clear();
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &WatchTexts, nullptr, GetCurrentThreadId());
  }
  ~TextRecorder() { UnhookWindowsHookEx(hook_); }
  TextRecorder(const TextRecorder&) = delete;
  TextRecorder& operator=(const TextRecorder&) = delete;

 private:
  HHOOK hook_;
};

std::string DefaultBytes(std::string_view name) {
  for (const config::DefaultFile& f : config::ConfigDefaults) {
    if (f.name == name) return f.Bytes();
  }
  return "<no default>";
}

std::vector<std::string> EntriesOf(const toolkit::ComboBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
  return out;
}

const std::vector<std::string> kDefaultFrames = {"1",  "2",  "3",  "4",  "5",  "6",  "7",
                                                 "8",  "9",  "10", "11", "12", "13", "14",
                                                 "15", "21", "30", "45", "60"};

// Lets the message loop run until the tick count reaches the deadline; at once when it has.
void PumpUntil(ULONGLONG deadline) {
  const ULONGLONG now = GetTickCount64();
  PumpFor(deadline > now ? static_cast<DWORD>(deadline - now) : 0);
}

// True when a lies above b among the top-level windows.
bool Above(HWND a, HWND b) {
  for (HWND h = GetWindow(a, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (h == b) return true;
  }
  return false;
}

class Repair : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteDefaults();
    countdown::SetSoundHandler([](const std::string&, UINT) {});
  }
  void TearDown() override {
    forms.Reset();
    countdown::SetSoundHandler(nullptr);
  }

  // What every reader does when it finds a file missing.
  static frmOops& CallForRepair() {
    frmOops& oops = forms.get<frmOops>();
    oops.Show();
    return oops;
  }

  // The windows of the close-down and those it leaves, all loaded; the chooser hidden.
  static std::map<HWND, std::string> LoadEveryWindow() {
    std::map<HWND, std::string> names;
    names[forms.get<frmTimer>().Hwnd()] = "frmTimer";
    names[forms.get<Balloon>().Hwnd()] = "Balloon";
    names[forms.get<frmAbout>().Hwnd()] = "frmAbout";
    names[forms.get<frmControlP>().Hwnd()] = "frmControlP";
    names[forms.get<frmFAQ>().Hwnd()] = "frmFAQ";
    names[forms.get<frmReference>().Hwnd()] = "frmReference";
    names[forms.get<frmSound>().Hwnd()] = "frmSound";
    names[forms.get<frmStart>().Hwnd()] = "frmStart";
    names[forms.MenuWindow().Hwnd()] = "frmMenu";
    // Loaded and done, as after its hand-over: its animation does not start in this test.
    frmSplash& splash = forms.get<frmSplash>();
    splash.Timer1.SetEnabled(false);
    splash.Timer2.SetEnabled(false);
    names[splash.Hwnd()] = "frmSplash";
    names[forms.get<frmMinE>().Hwnd()] = "frmMinE";
    names[forms.get<frmSecE>().Hwnd()] = "frmSecE";
    return names;
  }

  ScratchConfigDir dir;
  InterruptingClock clock;
};

// ---- The face ----

TEST_F(Repair, TheWindowIsAFixedToolWindowOnTopInTheMiddleOfTheScreen) {
  frmOops& oops = CallForRepair();
  HWND h = oops.Hwnd();
  ASSERT_TRUE(oops.Visible());
  EXPECT_EQ(oops.Caption(), "oops what happend");
  const LONG style = GetWindowLongA(h, GWL_STYLE);
  const LONG exStyle = GetWindowLongA(h, GWL_EXSTYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU) << "the close box";
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);

  RECT client;
  GetClientRect(h, &client);
  EXPECT_EQ(client.right, toolkit::ToPixelsX(3345));
  EXPECT_EQ(client.bottom, toolkit::ToPixelsY(1470));
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(Repair, TheThreeLabelsShowTheirTextsInTheirColoursWithTheStatusInFront) {
  frmOops& oops = CallForRepair();
  struct Placed {
    toolkit::Label* label;
    int left, top, width, height;  // twips
    const char* text;
    DWORD align;
    const char* face;
    LONG weight;
  };
  const std::vector<Placed> labels = {
      {&oops.Label1, 0, 0, 3375, 375, "Oops Whats happend?", SS_CENTER, "Arial", FW_BOLD},
      {&oops.Label2, 0, 360, 3375, 1095,
       "There has ben a problem with your directory structure or config files. I am now "
       "fixing them and reloading Me",
       SS_LEFT, "Arial", FW_NORMAL},
      {&oops.Label3, 480, 1200, 2415, 255, "Waiting......", SS_CENTER, "MS Sans Serif", FW_NORMAL},
  };
  for (const Placed& p : labels) {
    HWND l = p.label->Hwnd();
    char text[256] = {};
    GetWindowTextA(l, text, sizeof text);
    EXPECT_EQ(std::string(text), p.text);
    RECT r;
    GetWindowRect(l, &r);
    MapWindowPoints(nullptr, oops.Hwnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, toolkit::ToPixelsX(p.left)) << p.text;
    EXPECT_EQ(r.top, toolkit::ToPixelsY(p.top)) << p.text;
    EXPECT_EQ(r.right - r.left, toolkit::ToPixelsX(p.width)) << p.text;
    EXPECT_EQ(r.bottom - r.top, toolkit::ToPixelsY(p.height)) << p.text;
    EXPECT_EQ(GetWindowLongA(l, GWL_STYLE) & SS_TYPEMASK, static_cast<LONG>(p.align)) << p.text;
    LOGFONTA font = {};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(l, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(std::string(font.lfFaceName), p.face) << p.text;
    EXPECT_EQ(font.lfWeight, p.weight) << p.text;
  }
  // Where the status line lies over the message, the status line is what the mouse and the
  // eye meet.
  POINT inStatus = {toolkit::ToPixelsX(480 + 20), toolkit::ToPixelsY(1200 + 120)};
  EXPECT_EQ(ChildWindowFromPointEx(oops.Hwnd(), inStatus, CWP_SKIPINVISIBLE), oops.Label3.Hwnd());

  PumpFor(100);
  RedrawWindow(oops.Hwnd(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const Shot shot(oops.Hwnd(), Shot::From::kScreen);
  ASSERT_TRUE(shot.copied);
  EXPECT_EQ(shot.At(1, 1), 0x00808080u) << "the heading's band";
  EXPECT_EQ(shot.At(shot.w - 2, toolkit::ToPixelsY(1000)), 0x00C0C0C0u) << "the message's ground";
  int red = 0, greyInk = 0, lightInk = 0;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.w; ++x) {
      const COLORREF c = shot.At(x, y);
      if (c == 0x000000FF) ++red;
      if (c == 0x00404040) ++greyInk;
      if (c == 0x00C0C0C0 && y < toolkit::ToPixelsY(360)) ++lightInk;
    }
  }
  EXPECT_GT(red, 0) << "the red status";
  EXPECT_GT(greyInk, 0) << "the dark grey message";
  EXPECT_GT(lightInk, 0) << "the light grey heading";
}

// ---- When the repair runs ----

// Driven by the real timer: the calls come 0, 0.7 and 1.5 s after the first. The repair's own
// waits take no time on the recorded clock, so the window is gone as soon as its tick has run.
TEST_F(Repair, SeveralCallsWithinTwoSecondsGiveOneRepairTwoSecondsAfterTheFirst) {
  dir.Delete("Minutes.txt");
  FormWatch watch;
  const ULONGLONG start = GetTickCount64();
  frmOops& oops = CallForRepair();
  const HWND window = oops.Hwnd();
  for (ULONGLONG at : {700ULL, 1500ULL}) {
    PumpUntil(start + at);
    EXPECT_EQ(&CallForRepair(), &oops);
    EXPECT_EQ(oops.Hwnd(), window) << "the same window, brought forward";
  }
  PumpUntil(start + 1800);
  ASSERT_EQ(forms.loaded<frmOops>(), &oops);
  EXPECT_EQ(oops.Label3.Caption(), "Waiting......");
  EXPECT_EQ(dir.ReadBytes("Minutes.txt"), "<missing>");
  EXPECT_TRUE(clock.waits.empty());

  // Had the last call started the wait again, the window would still be waiting here.
  PumpUntil(start + 2700);
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
  EXPECT_EQ(dir.ReadBytes("Minutes.txt"), DefaultBytes(config::kMinutesTxt));
  EXPECT_EQ(clock.waits.size(), 19u) << "one run of the routine";
  ASSERT_NE(forms.loaded<frmStart>(), nullptr);
  EXPECT_TRUE(forms.loaded<frmStart>()->Visible());
  EXPECT_EQ(g_created.size(), 2u) << "the repair window and the chooser, once each";

  // A call once the window has closed itself: a new window with a new wait.
  frmOops& again = CallForRepair();
  EXPECT_EQ(g_created.size(), 3u);
  EXPECT_TRUE(again.Visible());
  EXPECT_EQ(again.Label3.Caption(), "Waiting......");
}

TEST_F(Repair, TheCloseBoxBeforeTheTickClosesNothingAndRecreatesNothing) {
  frmTimer& timer = forms.get<frmTimer>();
  forms.get<frmSound>();
  dir.Delete("Minutes.txt");
  const auto before = dir.Snapshot();

  frmOops& oops = CallForRepair();
  PumpFor(500);
  SendMessageA(oops.Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
  PumpFor(2300);

  EXPECT_EQ(forms.loaded<frmTimer>(), &timer);
  EXPECT_NE(forms.loaded<frmSound>(), nullptr);
  EXPECT_EQ(forms.loaded<frmStart>(), nullptr);
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
  EXPECT_TRUE(clock.waits.empty());
  EXPECT_EQ(dir.Snapshot(), before);
}

TEST_F(Repair, ACallDuringTheRepairOnlyBringsTheWindowForwardAndTheRepairGoesOn) {
  dir.Delete("Minutes.txt");
  frmOops& oops = CallForRepair();
  FormWatch watch;
  bool sameWindow = false, inFront = false;
  std::string before, after;
  clock.at = 3;
  clock.during = [&] {
    // The chooser comes up in front, then finds its file missing, as its load does.
    frmStart& chooser = forms.get<frmStart>();
    chooser.Show();
    before = oops.Label3.Caption();
    frmOops& called = CallForRepair();
    after = oops.Label3.Caption();
    sameWindow = &called == &oops && called.Hwnd() == oops.Hwnd();
    inFront = Above(oops.Hwnd(), chooser.Hwnd());
  };
  oops.Timer1_Timer();

  EXPECT_TRUE(sameWindow);
  EXPECT_TRUE(inFront);
  EXPECT_EQ(after, before) << "the call leaves the status as it is";
  EXPECT_NE(before, "Waiting......");
  EXPECT_EQ(clock.waits.size(), 19u) << "the running repair went on to its end, once";
  EXPECT_EQ(dir.ReadBytes("Minutes.txt"), DefaultBytes(config::kMinutesTxt));
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
  // The chooser made during the wait, and no second repair window.
  EXPECT_EQ(g_created.size(), 1u);
}

// ---- The tick: the close-down, the repair and the end ----

TEST_F(Repair, TheTickClosesItsSevenWindowsInOrderAndLeavesTheOthersAsTheyWere) {
  std::map<HWND, std::string> names = LoadEveryWindow();
  frmMenu& menu = forms.MenuWindow();
  menu.mnuDisSound.SetChecked(true);
  menu.mnuDisBalloon.SetChecked(false);
  menu.mnuDisColors.SetChecked(true);
  menu.SetOnTopMarks(false);
  frmOops& oops = CallForRepair();
  names[oops.Hwnd()] = "frmOops";

  FormWatch watch;
  oops.Timer1_Timer();

  std::vector<std::string> order;
  for (HWND h : g_destroyed) order.push_back(names.count(h) ? names[h] : "another window");
  EXPECT_EQ(order, (std::vector<std::string>{"frmTimer", "Balloon", "frmAbout", "frmControlP",
                                             "frmFAQ", "frmReference", "frmSound", "frmOops"}));
  EXPECT_TRUE(g_created.empty()) << "the closed windows stay closed";
  EXPECT_NE(forms.loaded<frmStart>(), nullptr);
  EXPECT_EQ(forms.loaded<frmMenu>(), &menu);
  EXPECT_NE(forms.loaded<frmSplash>(), nullptr);
  EXPECT_NE(forms.loaded<frmMinE>(), nullptr);
  EXPECT_NE(forms.loaded<frmSecE>(), nullptr);
  EXPECT_TRUE(menu.mnuDisSound.Checked());
  EXPECT_FALSE(menu.mnuDisBalloon.Checked());
  EXPECT_TRUE(menu.mnuDisColors.Checked());
  EXPECT_TRUE(menu.mnuNormal.Checked());
  EXPECT_FALSE(menu.mnuOnTop.Checked());

  // Every file was there: the routine's nineteen checks in 2.8 s, all the same.
  DWORD total = 0;
  for (DWORD w : clock.waits) total += w;
  EXPECT_EQ(clock.waits.size(), 19u);
  EXPECT_EQ(total, 2800u);
}

TEST_F(Repair, WithNothingElseLoadedTheRepairStillRunsAndOpensTheChooser) {
  dir.Delete("AColors.cfg");
  frmOops& oops = CallForRepair();
  FormWatch watch;
  oops.Timer1_Timer();
  EXPECT_EQ(dir.ReadBytes("AColors.cfg"), "On\r\n");
  ASSERT_NE(forms.loaded<frmStart>(), nullptr);
  EXPECT_TRUE(forms.loaded<frmStart>()->Visible());
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
  EXPECT_EQ(g_created.size(), 1u) << "the chooser only";
}

// A countdown runs on a list of the user's; then the list goes missing and a reader calls for
// repair. The chooser comes back open, with the recreated list.
TEST_F(Repair, TheEndShowsTheChooserResetWithTheTimeFramesReadAfreshAndClosesTheWindow) {
  dir.WriteBytes("Minutes.txt", "5\r\n10\r\n");
  frmStart& chooser = forms.get<frmStart>();
  chooser.Show();
  ASSERT_EQ(EntriesOf(chooser.Combo1), (std::vector<std::string>{"5", "10"}));
  chooser.Combo1.SetListIndex(0);
  chooser.Combo1_Click();
  ASSERT_FALSE(chooser.Visible()) << "the countdown started";
  ASSERT_FALSE(chooser.Combo1.Enabled());
  ASSERT_NE(forms.loaded<frmTimer>(), nullptr);
  dir.Delete("Minutes.txt");

  frmOops& oops = CallForRepair();
  {
    TextRecorder statuses(oops.Label3.Hwnd());
    oops.Timer1_Timer();
    // The routine's statuses went to the status line.
    ASSERT_GE(g_texts.size(), 3u);
    EXPECT_EQ(g_texts.front(), "importing \\verify.cfg");
    EXPECT_NE(std::find(g_texts.begin(), g_texts.end(), "Creating \\Minutes.txt"), g_texts.end());
    EXPECT_EQ(g_texts[g_texts.size() - 2], "Loading Timer");
    EXPECT_EQ(g_texts.back(), "");
  }

  EXPECT_EQ(dir.ReadBytes("Minutes.txt"), DefaultBytes(config::kMinutesTxt));
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
  EXPECT_TRUE(chooser.Visible());
  EXPECT_TRUE(chooser.Combo1.Enabled());
  EXPECT_TRUE(chooser.Combo2.Enabled());
  EXPECT_TRUE(chooser.Combo3.Enabled());
  EXPECT_FALSE(chooser.Command3.Visible());
  EXPECT_EQ(chooser.Combo1.Text(), "Time Frames");
  EXPECT_EQ(EntriesOf(chooser.Combo1), kDefaultFrames);
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
}

// ---- A file that cannot be created ----

// The files are broken so that the repair finds them missing and cannot write them: read-only
// (hidden, so the check misses it, and left alone by the writers as every read-only file is),
// held open elsewhere without sharing (hidden too), or their names taken by folders. Its end says
// which and where, every time, and goes on to the chooser as it always does.
TEST_F(Repair, ARepairThatCannotCreateAFileSaysSoAtItsEndEachTime) {
  enum class Cause { kReadOnly, kLocked, kFolder };
  struct Case {
    const char* what;
    Cause cause;
    std::vector<std::string> files;
    bool colorsMissing;  // the whole-directory phase runs, and fails for them as well
    std::string message;
  };
  std::string folder = dir.Path();
  folder.pop_back();
  const std::string where = " could not be created in the folder " + folder +
                            ", so the configuration is still not complete";
  const std::string one = "alertTime.txt" + where +
                          ". Make sure that the folder can be written to and that no other "
                          "program has the file open, then try again.";
  const std::string two = "These files" + where +
                          ":\r\n\r\nalertTime.txt\r\nPositions\\TimerL.txt\r\n\r\nMake sure that "
                          "the folder can be written to and that no other program has these "
                          "files open, then try again.";
  const Case cases[] = {
      {"read-only", Cause::kReadOnly, {"alertTime.txt"}, false, one},
      {"locked", Cause::kLocked, {"alertTime.txt"}, false, one},
      {"folder", Cause::kFolder, {"alertTime.txt"}, false, one},
      {"two folders", Cause::kFolder, {"alertTime.txt", "Positions\\TimerL.txt"}, false, two},
      {"folder, Colors missing", Cause::kFolder, {"alertTime.txt"}, true, one},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteDefaults();
    std::vector<std::string> before;
    for (const std::string& name : c.files) before.push_back(dir.ReadBytes(name));
    std::vector<HANDLE> locks;
    for (const std::string& name : c.files) {
      const std::string path = dir.Path() + name;
      switch (c.cause) {
        case Cause::kReadOnly:
          SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
          break;
        case Cause::kLocked:
          SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
          locks.push_back(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
          ASSERT_NE(locks.back(), INVALID_HANDLE_VALUE);
          break;
        case Cause::kFolder:
          dir.Delete(name);
          ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
          break;
      }
    }
    if (c.cause == Cause::kFolder) before.assign(c.files.size(), "<missing>");
    if (c.colorsMissing) testing_support::RemoveTree(dir.Path() + "Colors\\");

    testing_support::MsgBoxRecorder boxes;
    for (int repair = 1; repair <= 2; ++repair) {
      SCOPED_TRACE(repair);
      frmOops& oops = CallForRepair();
      clock.waits.clear();
      oops.Timer1_Timer();
      // Every step and wait as ever; the first repair rebuilds a missing "Colors" as well.
      EXPECT_EQ(clock.waits.size(), c.colorsMissing && repair == 1 ? 43u : 19u);
      // The message at its end, and then the end as ever: the chooser back and the window gone.
      EXPECT_EQ(boxes.texts, std::vector<std::string>(repair, c.message));
      EXPECT_EQ(boxes.titles, std::vector<std::string>(repair, "Keldmark"));
      EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
      ASSERT_NE(forms.loaded<frmStart>(), nullptr);
      EXPECT_TRUE(forms.loaded<frmStart>()->Visible());
    }
    for (HANDLE lock : locks) CloseHandle(lock);
    for (size_t i = 0; i < c.files.size(); ++i) {
      const std::string& name = c.files[i];
      EXPECT_EQ(dir.ReadBytes(name), before[i]) << name;
      const std::string path = dir.Path() + name;
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      RemoveDirectoryA(path.c_str());
    }
    forms.Reset();
  }
}

// Every file written: the repair ends without a word, as it always has.
TEST_F(Repair, ARepairThatCreatesEveryFileSaysNothing) {
  testing_support::MsgBoxRecorder boxes;
  dir.Delete("alertTime.txt");
  testing_support::RemoveTree(dir.Path() + "Colors\\");
  CallForRepair().Timer1_Timer();
  EXPECT_EQ(dir.ReadBytes("alertTime.txt"), DefaultBytes(config::kAlertTimeTxt));
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
}

// ---- Closed while the repair holds a status ----

enum class Closer { CloseBox, ExitInTheChooser };

struct ClosedCase {
  const char* name;
  Closer closer;
  size_t wait;              // the wait it comes in, counted from 1
  bool filesWrittenBefore;  // the two missing files' checks came before that wait
};

class RepairClosed : public Repair, public ::testing::WithParamInterface<ClosedCase> {};

TEST_P(RepairClosed, TheRepairStopsAtThatWaitAndTouchesNoWindowAgain) {
  const ClosedCase& c = GetParam();
  // Checked near the end of the file checks, after the waits of the colour files.
  dir.Delete("Minutes.txt");
  dir.Delete("AColors.cfg");
  frmStart& chooser = forms.get<frmStart>();
  ASSERT_FALSE(chooser.Visible());
  frmOops& oops = CallForRepair();
  FormWatch watch;
  clock.at = c.wait;
  clock.during = [&] {
    // Both arrive as messages, handled while the wait lets events run.
    if (c.closer == Closer::CloseBox) {
      PostMessageA(oops.Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
      PostMessageA(chooser.Hwnd(), WM_COMMAND,
                   MAKEWPARAM(GetDlgCtrlID(chooser.Command1.Hwnd()), BN_CLICKED),
                   reinterpret_cast<LPARAM>(chooser.Command1.Hwnd()));
    }
  };
  oops.Timer1_Timer();

  EXPECT_EQ(clock.waits.size(), c.wait) << "no step after that wait";
  if (c.filesWrittenBefore) {
    EXPECT_EQ(dir.ReadBytes("Minutes.txt"), DefaultBytes(config::kMinutesTxt));
    EXPECT_EQ(dir.ReadBytes("AColors.cfg"), "On\r\n");
  } else {
    EXPECT_EQ(dir.ReadBytes("Minutes.txt"), "<missing>");
    EXPECT_EQ(dir.ReadBytes("AColors.cfg"), "<missing>");
  }
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
  EXPECT_TRUE(g_created.empty()) << "nothing loaded anew behind the user";
  if (c.closer == Closer::CloseBox) {
    ASSERT_EQ(forms.loaded<frmStart>(), &chooser);
    EXPECT_FALSE(chooser.Visible()) << "no chooser shown";
  } else {
    EXPECT_FALSE(forms.AnyLoaded()) << "the Exit ends the program";
  }
}

INSTANTIATE_TEST_SUITE_P(
    During, RepairClosed,
    ::testing::Values(ClosedCase{"CloseBoxAtTheVerifyStep", Closer::CloseBox, 1, false},
                      ClosedCase{"CloseBoxAtAFileCheck", Closer::CloseBox, 5, false},
                      ClosedCase{"ExitAtAFileCheck", Closer::ExitInTheChooser, 5, false},
                      ClosedCase{"CloseBoxAtTheLastWait", Closer::CloseBox, 19, true},
                      ClosedCase{"ExitAtTheLastWait", Closer::ExitInTheChooser, 19, true}),
    [](const ::testing::TestParamInfo<ClosedCase>& info) { return std::string(info.param.name); });

}  // namespace
