// The chooser from the outside: its face, the three picks and the start they lead to, Reset,
// "Change Time", Cancel and Exit, its place on top and its labels' mouse handling.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/Forms.h"
#include "config/Parse.h"
#include "countdown/Balloon.h"
#include "countdown/frmReference.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "settings/frmAbout.h"
#include "settings/frmControlP.h"
#include "settings/frmFAQ.h"
#include "settings/frmMinE.h"
#include "settings/frmSecE.h"
#include "settings/frmSound.h"
#include "startup/frmLoad.h"
#include "startup/frmOops.h"
#include "startup/frmSplash.h"
#include "support/ProgramSandbox.h"
#include "support/RealMouse.h"
#include "support/Screen.h"
#include "support/TestSupport.h"
#include "support/WindowWatch.h"
#include "toolkit/Menu.h"
#include "toolkit/Twips.h"
#include "tray/frmMenu.h"

namespace {

using testing_support::CentreOf;
using testing_support::ClassOf;
using testing_support::EndTheMenu;
using testing_support::FormWatch;
using testing_support::g_captionPresses;
using testing_support::g_created;
using testing_support::g_destroyed;
using testing_support::MouseAt;
using testing_support::PressCarryRelease;
using testing_support::ProgramSandbox;
using testing_support::ScreenRectOf;
using testing_support::WatchCaptionPresses;

using testing_support::FakeClock;
using testing_support::ScratchConfigDir;

const std::vector<std::string> kDefaultFrames = {"1",  "2",  "3",  "4",  "5",  "6",  "7",
                                                 "8",  "9",  "10", "11", "12", "13", "14",
                                                 "15", "21", "30", "45", "60"};
const std::vector<std::string> kDefaultOffsets = {"10", "15", "20", "30", "40"};

std::vector<std::string> EntriesOf(const toolkit::ComboBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
  return out;
}

std::string CaptionOf(HWND h) {
  char text[256] = {};
  GetWindowTextA(h, text, sizeof text);
  return text;
}

// The captions of this program's windows that can be seen on the screen.
BOOL CALLBACK AddIfVisibleForm(HWND h, LPARAM lp) {
  if (IsWindowVisible(h) && ClassOf(h) == "KeldmarkForm") {
    reinterpret_cast<std::vector<std::string>*>(lp)->push_back(CaptionOf(h));
  }
  return TRUE;
}
std::vector<std::string> VisibleForms() {
  std::vector<std::string> out;
  EnumThreadWindows(GetCurrentThreadId(), &AddIfVisibleForm, reinterpret_cast<LPARAM>(&out));
  return out;
}

bool IsTopmost(const toolkit::Form& f) {
  return (GetWindowLongA(f.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

class Chooser : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteDefaults();
    AlertSeconds.clear();
    clock.SetTime(10, 7, 30);
  }
  void TearDown() override { toolkit::SetPopupHook(nullptr); }

  frmStart& Open() {
    frmStart& s = forms.get<frmStart>();
    s.Show();
    return s;
  }
  // A run as the program makes it, with the start-up check off: the start-up window opens the
  // chooser at once.
  frmStart& StartRunWithoutCheck() {
    dir.WriteBytes("verify.cfg", "\r\n");
    forms.StartupWindow();
    return forms.get<frmStart>();
  }

  // A pick as it arrives from the list: the selection moves, then the list tells its window.
  static void Pick(toolkit::ComboBox& list, const std::string& entry) {
    int index = -1;
    for (int i = 0; i < list.ListCount(); ++i) {
      if (list.List(i) == entry) index = i;
    }
    ASSERT_GE(index, 0) << "no entry " << entry;
    SendMessageA(list.Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(list.Parent()->Hwnd(), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(list.Hwnd()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list.Hwnd()));
  }
  static void Click(toolkit::CommandButton& button) {
    SendMessageA(button.Parent()->Hwnd(), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(button.Hwnd()), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button.Hwnd()));
  }
  // What the menu's "Change Time" does to the chooser.
  static void ChangeTime(frmStart& s) {
    s.Cancel.SetVisible(true);
    s.Command3.SetEnabled(true);
    s.Command3_Click();
    s.Show();
  }

  bool RepairCalled() const { return forms.loaded<frmOops>() != nullptr; }
  std::string AlertTimeFile() const { return dir.ReadBytes("alertTime.txt"); }

  ScratchConfigDir dir;
  FakeClock clock;
  // Silent; the shell is the real one.
  ProgramSandbox program{{.shell = nullptr}};
};

// ---- The face ----

struct Placed {
  const char* name;
  toolkit::Control* control;
  int left, top, width, height;  // twips
  const char* text;
  const char* face;  // null: any
  bool bold;
};

// Each control is where the design puts it and nothing lies over it there: a press at its
// middle reaches it (the buttons over the strip, the lists over the labels they overlap).
TEST_F(Chooser, EveryControlStandsInItsPlaceWithItsTextAndFont) {
  frmStart& s = Open();
  const std::vector<Placed> table = {
      {"Title", &s.Title, 0, 0, 1695, 255, "Time Interval", "MS Sans Serif", true},
      {"MinLabel", &s.MinLabel, 0, 240, 1695, 255, "Minutes To Zero", "Arial", true},
      {"Combo1", &s.Combo1, 0, 480, 1695, 330, "Time Frames", "Arial", false},
      {"AlertLabel", &s.AlertLabel, 0, 840, 1695, 255, "Alert Settings", "Arial", true},
      {"Combo2", &s.Combo2, 0, 1080, 1695, 330, "Seconds Remain", "Arial", false},
      {"Label1", &s.Label1, 0, 1440, 1695, 255, "Alert This Time", "Arial", true},
      {"Combo3", &s.Combo3, 0, 1680, 1695, 330, "Seconds Remain", "Arial", false},
      {"Label2", &s.Label2, 0, 2040, 1695, 375, "", nullptr, false},
      {"Command1", &s.Command1, 40, 2040, 405, 255, "Exit", "Arial", false},
      {"Cancel", &s.Cancel, 1030, 2040, 615, 255, "Cancel", "Arial", false},
      {"Command3", &s.Command3, 1080, 2040, 570, 255, "Reset", "Arial", false},
  };
  for (const Placed& row : table) {
    SCOPED_TRACE(row.name);
    toolkit::Control& c = *row.control;
    const bool wasVisible = IsWindowVisible(c.Hwnd());
    c.SetVisible(true);  // Reset and Cancel are hidden after a load
    EXPECT_EQ(CaptionOf(c.Hwnd()), row.text);
    if (row.face) {  // the empty strip shows no text, so its font does not matter
      LOGFONTA lf = {};
      HFONT font = reinterpret_cast<HFONT>(SendMessageA(c.Hwnd(), WM_GETFONT, 0, 0));
      ASSERT_TRUE(font && GetObjectA(font, sizeof lf, &lf));
      EXPECT_STREQ(lf.lfFaceName, row.face);
      EXPECT_EQ(lf.lfWeight >= FW_BOLD, row.bold);
    }
    // A list's closed box is as high as its font makes it; probe just inside its top.
    const int midX = toolkit::ToPixelsX(row.left + row.width / 2);
    const int midY =
        toolkit::ToPixelsY(row.top) +
        (dynamic_cast<toolkit::ComboBox*>(&c) ? 4 : toolkit::ToPixelsY(row.height) / 2);
    EXPECT_EQ(ChildWindowFromPointEx(s.Hwnd(), POINT{midX, midY}, CWP_SKIPINVISIBLE), c.Hwnd());
    RECT r;
    GetWindowRect(c.Hwnd(), &r);
    MapWindowPoints(nullptr, s.Hwnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, toolkit::ToPixelsX(row.left));
    EXPECT_EQ(r.top, toolkit::ToPixelsY(row.top));
    EXPECT_EQ(r.right - r.left, toolkit::ToPixelsX(row.width));
    c.SetVisible(wasVisible);
  }
}

TEST_F(Chooser, AFreshChooserIsABorderlessTopmostWindowInTheTaskbarAtTheScreensCentre) {
  frmStart& s = Open();
  EXPECT_EQ(CaptionOf(s.Hwnd()), "Keldmark");
  const LONG style = GetWindowLongA(s.Hwnd(), GWL_STYLE);
  const LONG exStyle = GetWindowLongA(s.Hwnd(), GWL_EXSTYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
  EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
  EXPECT_FALSE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(IsTopmost(s));
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(s.Hwnd(), WM_GETICON, ICON_BIG, 0)), s.Icon());
  EXPECT_NE(s.Icon(), nullptr);

  RECT client, window;
  GetClientRect(s.Hwnd(), &client);
  GetWindowRect(s.Hwnd(), &window);
  EXPECT_EQ(client.right, toolkit::ToPixelsX(1695));
  EXPECT_EQ(client.bottom, toolkit::ToPixelsY(2355));
  EXPECT_NEAR((window.left + window.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((window.top + window.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

  // The lists hold the files' entries in file order, under their placeholder texts.
  EXPECT_EQ(EntriesOf(s.Combo1), kDefaultFrames);
  EXPECT_EQ(EntriesOf(s.Combo2), kDefaultOffsets);
  EXPECT_EQ(EntriesOf(s.Combo3), kDefaultOffsets);
  EXPECT_EQ(s.Combo1.Text(), "Time Frames");
  EXPECT_EQ(s.Combo2.Text(), "Seconds Remain");
  EXPECT_EQ(s.Combo3.Text(), "Seconds Remain");
  for (toolkit::ComboBox* list : {&s.Combo1, &s.Combo2, &s.Combo3}) {
    EXPECT_TRUE(IsWindowEnabled(list->Hwnd()));
  }
  // Only "Exit" on the strip.
  EXPECT_TRUE(IsWindowVisible(s.Command1.Hwnd()));
  EXPECT_FALSE(IsWindowVisible(s.Command3.Hwnd()));
  EXPECT_FALSE(IsWindowVisible(s.Cancel.Hwnd()));
  EXPECT_FALSE(RepairCalled());

  // The three lists carry their tips, each on the list and on its text field, and nothing else
  // does.
  HWND tips = s.Tooltip();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0), 6);
  const std::vector<std::pair<toolkit::ComboBox*, std::string>> tipTable = {
      {&s.Combo1, "Amount of time you would like the timer to cycle"},
      {&s.Combo2, "This will reconfigure your alert settings"},
      {&s.Combo3, "This will reconfigure your alert settings for this time only"},
  };
  for (const auto& [list, tip] : tipTable) {
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(list->Hwnd(), &info));
    for (HWND part : {list->Hwnd(), info.hwndItem}) {
      char text[256] = {};
      TOOLINFOA ti = {};
      ti.cbSize = TTTOOLINFOA_V1_SIZE;
      ti.hwnd = s.Hwnd();
      ti.uId = reinterpret_cast<UINT_PTR>(part);
      ti.lpszText = text;
      SendMessageA(tips, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&ti));
      EXPECT_EQ(std::string(text), tip);
    }
  }
}

// The text of the tip on the screen once the pointer has rested at `screen`, or "" when no tip
// comes up within two seconds.
std::string TipShownOver(HWND tips, POINT screen) {
  // Away first, so that the tip of the last spot is gone and the rest starts afresh.
  MouseAt({GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2});
  testing_support::PumpFor(300);
  if (IsWindowVisible(tips)) return "<still up from before>";
  MouseAt(screen);
  testing_support::PumpFor(50);
  MouseAt({screen.x + 1, screen.y});
  const ULONGLONG end = GetTickCount64() + 2000;
  while (!IsWindowVisible(tips) && GetTickCount64() < end) testing_support::PumpFor(50);
  if (!IsWindowVisible(tips)) return "";
  char text[256] = {};
  TOOLINFOA ti = {};
  ti.cbSize = TTTOOLINFOA_V1_SIZE;
  ti.lpszText = text;
  if (!SendMessageA(tips, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&ti))) return "";
  return text;
}

// Each list's tip comes up wherever the pointer rests on the list: over its text field, where
// most of it is, as well as over its arrow.
TEST_F(Chooser, EachListsTipShowsOverItsTextFieldAndItsArrow) {
  frmStart& s = Open();
  testing_support::PumpFor(200);
  HWND tips = s.Tooltip();
  ASSERT_NE(tips, nullptr);
  const std::vector<std::pair<toolkit::ComboBox*, std::string>> lists = {
      {&s.Combo1, "Amount of time you would like the timer to cycle"},
      {&s.Combo2, "This will reconfigure your alert settings"},
      {&s.Combo3, "This will reconfigure your alert settings for this time only"},
  };
  for (const auto& [list, tip] : lists) {
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(list->Hwnd(), &info));
    POINT field = {(info.rcItem.left + info.rcItem.right) / 2,
                   (info.rcItem.top + info.rcItem.bottom) / 2};
    POINT arrow = {(info.rcButton.left + info.rcButton.right) / 2,
                   (info.rcButton.top + info.rcButton.bottom) / 2};
    ClientToScreen(list->Hwnd(), &field);
    ClientToScreen(list->Hwnd(), &arrow);
    ASSERT_EQ(WindowFromPoint(field), info.hwndItem) << "the field is what the pointer is over";
    EXPECT_EQ(TipShownOver(tips, field), tip) << "over the text field";
    EXPECT_EQ(TipShownOver(tips, arrow), tip) << "over the arrow";
  }
  MouseAt({GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2});
}

TEST_F(Chooser, TheColoursReachTheScreen) {
  frmStart& s = Open();
  testing_support::PumpFor(100);
  RedrawWindow(s.Hwnd(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const testing_support::Shot shot(s.Hwnd(), testing_support::Shot::From::kScreen);
  ASSERT_TRUE(shot.copied);

  // A blank spot of the list's edit field, right of its text and left of its button.
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(s.Combo1.Hwnd(), &info));
  POINT field = {info.rcItem.right - 3, (info.rcItem.top + info.rcItem.bottom) / 2};
  MapWindowPoints(s.Combo1.Hwnd(), s.Hwnd(), &field, 1);

  struct Spot {
    const char* what;
    POINT at;
    COLORREF color;
  };
  const std::vector<Spot> spots = {
      {"Title", {1, 1}, 0x00C0C0C0},
      {"MinLabel", {1, toolkit::ToPixelsY(360)}, 0x00808080},
      {"Combo1's field", field, 0x00E0E0E0},
      {"the strip", {toolkit::ToPixelsX(800), toolkit::ToPixelsY(2300)}, 0x00E0E0E0},
      {"Exit", {toolkit::ToPixelsX(40) + 2, toolkit::ToPixelsY(2040) + 2}, 0x00FFFFFF},
  };
  for (const Spot& spot : spots) {
    EXPECT_EQ(shot.At(spot.at), spot.color) << spot.what;
  }
}

TEST_F(Chooser, TheFocusStartsInTheTimeFrameListAndTabsThroughTheListsThenTheButtons) {
  frmStart& s = Open();
  HWND focus = GetFocus();
  EXPECT_TRUE(focus == s.Combo1.Hwnd() || GetParent(focus) == s.Combo1.Hwnd());

  s.Command3.SetVisible(true);
  s.Cancel.SetVisible(true);
  std::vector<HWND> order;
  HWND at = s.Combo1.Hwnd();
  for (int i = 0; i < 6; ++i) {
    order.push_back(at);
    at = GetNextDlgTabItem(s.Hwnd(), at, FALSE);
  }
  EXPECT_EQ(order, (std::vector<HWND>{s.Combo1.Hwnd(), s.Combo2.Hwnd(), s.Combo3.Hwnd(),
                                      s.Command1.Hwnd(), s.Command3.Hwnd(), s.Cancel.Hwnd()}));
  EXPECT_EQ(at, s.Combo1.Hwnd());
}

// ---- The picks and the start ----

TEST_F(Chooser, AFramePickWithTheDefaultsStartsTheCountdownAndHidesTheChooser) {
  frmStart& s = Open();
  Pick(s.Combo1, "15");

  frmTimer* t = forms.loaded<frmTimer>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->TimerTime.Caption(), "15 Min");
  EXPECT_EQ(t->Text3, "15 Minute Timer");
  EXPECT_EQ(t->Text1, "20 Second Alert!");
  EXPECT_EQ(AlertSeconds, "20");
  EXPECT_EQ(t->PeriodMinutes, 15);
  EXPECT_TRUE(t->tmrDisplayTime.Enabled());
  EXPECT_TRUE(t->Visible());

  // Hidden, not gone, with the picked lists locked.
  EXPECT_EQ(forms.loaded<frmStart>(), &s);
  EXPECT_FALSE(s.Visible());
  EXPECT_FALSE(IsWindowEnabled(s.Combo1.Hwnd()));
  EXPECT_FALSE(IsWindowEnabled(s.Combo2.Hwnd()));
  EXPECT_TRUE(IsWindowEnabled(s.Combo3.Hwnd()));
  EXPECT_EQ(AlertTimeFile(), "20\r\n");
  EXPECT_FALSE(RepairCalled());
}

enum class Step { Persistent, OneTime, Reset };
struct OffsetCase {
  const char* name;
  std::string alertTimeBytes;
  std::vector<std::pair<Step, std::string>> steps;  // before the frame pick
  bool combo2Open, combo3Open, resetShown;          // after the steps
  std::string alertSeconds;                         // after the frame pick
  std::string fileAfter;
};

class ChooserOffsets : public Chooser, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(ChooserOffsets, TheStartTakesTheOffsetThatStandsAtTheFramePick) {
  const OffsetCase& c = GetParam();
  dir.WriteBytes("alertTime.txt", c.alertTimeBytes);
  frmStart& s = Open();
  for (const auto& [step, value] : c.steps) {
    switch (step) {
      case Step::Persistent:
        Pick(s.Combo2, value);
        break;
      case Step::OneTime:
        Pick(s.Combo3, value);
        break;
      case Step::Reset:
        Click(s.Command3);
        break;
    }
  }
  EXPECT_TRUE(IsWindowEnabled(s.Combo1.Hwnd()));
  EXPECT_EQ(IsWindowEnabled(s.Combo2.Hwnd()) != FALSE, c.combo2Open);
  EXPECT_EQ(IsWindowEnabled(s.Combo3.Hwnd()) != FALSE, c.combo3Open);
  EXPECT_EQ(IsWindowVisible(s.Command3.Hwnd()) != FALSE, c.resetShown);
  EXPECT_FALSE(IsWindowVisible(s.Cancel.Hwnd()));
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr) << "an offset pick starts nothing";

  Pick(s.Combo1, "15");
  frmTimer* t = forms.loaded<frmTimer>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(AlertSeconds, c.alertSeconds);
  EXPECT_EQ(t->Text1, c.alertSeconds + " Second Alert!");
  EXPECT_EQ(AlertTimeFile(), c.fileAfter);
  EXPECT_FALSE(RepairCalled());
}

INSTANTIATE_TEST_SUITE_P(
    Picks, ChooserOffsets,
    ::testing::Values(
        OffsetCase{"NoOffsetPick", "20\r\n", {}, true, true, false, "20", "20\r\n"},
        OffsetCase{
            "OneTime", "20\r\n", {{Step::OneTime, "10"}}, false, false, true, "10", "20\r\n"},
        OffsetCase{
            "Persistent", "20\r\n", {{Step::Persistent, "30"}}, false, true, true, "30", "30\r\n"},
        OffsetCase{"PersistentThenOneTime",
                   "20\r\n",
                   {{Step::Persistent, "30"}, {Step::OneTime, "15"}},
                   false,
                   false,
                   true,
                   "15",
                   "30\r\n"},
        OffsetCase{"OneTimeThenReset",
                   "20\r\n",
                   {{Step::OneTime, "10"}, {Step::Reset, ""}},
                   true,
                   true,
                   false,
                   "20",
                   "20\r\n"},
        OffsetCase{"PersistentAgainAfterReset",
                   "20\r\n",
                   {{Step::Persistent, "30"}, {Step::Reset, ""}, {Step::Persistent, "40"}},
                   false,
                   true,
                   true,
                   "40",
                   "40\r\n"},
        OffsetCase{"EmptyAlertTime", "", {}, true, true, false, "", ""},
        OffsetCase{"OneTimeOverEmptyAlertTime",
                   "",
                   {{Step::OneTime, "40"}},
                   false,
                   false,
                   true,
                   "40",
                   ""}),
    [](const ::testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

TEST_F(Chooser, TypingIntoTheTimeFrameListStartsNothingButAnArrowKeyPicks) {
  frmStart& s = Open();
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(s.Combo1.Hwnd(), &info));
  HWND field = info.hwndItem;
  SendMessageA(field, EM_SETSEL, 0, -1);
  for (char ch : std::string("7x")) SendMessageA(field, WM_CHAR, static_cast<WPARAM>(ch), 1);
  EXPECT_EQ(s.Combo1.Text(), "7x");
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
  EXPECT_TRUE(s.Visible());
  EXPECT_TRUE(IsWindowEnabled(s.Combo1.Hwnd()));

  // The arrow moves the selection to an entry, and that is a pick.
  SendMessageA(field, WM_KEYDOWN, VK_DOWN, 1);
  frmTimer* t = forms.loaded<frmTimer>();
  ASSERT_NE(t, nullptr);
  const std::string frame = s.Combo1.Text();
  EXPECT_NE(std::find(kDefaultFrames.begin(), kDefaultFrames.end(), frame), kDefaultFrames.end())
      << frame;
  EXPECT_EQ(t->TimerTime.Caption(), frame + " Min");
  EXPECT_EQ(t->PeriodMinutes, std::atoi(frame.c_str()));
  EXPECT_FALSE(s.Visible());
}

TEST_F(Chooser, ChangeTimeReopensAFreshChooserOverTheCountdownAndANewPickRestartsIt) {
  frmStart& s = Open();
  Pick(s.Combo3, "10");
  Pick(s.Combo1, "15");
  frmTimer& t = *forms.loaded<frmTimer>();

  ChangeTime(s);
  EXPECT_TRUE(s.Visible());
  for (toolkit::ComboBox* list : {&s.Combo1, &s.Combo2, &s.Combo3}) {
    EXPECT_TRUE(IsWindowEnabled(list->Hwnd()));
  }
  EXPECT_EQ(s.Combo1.Text(), "Time Frames");
  EXPECT_EQ(s.Combo2.Text(), "Seconds Remain");
  EXPECT_EQ(s.Combo3.Text(), "Seconds Remain");
  EXPECT_EQ(EntriesOf(s.Combo1), kDefaultFrames) << "read afresh, not added to";
  EXPECT_EQ(EntriesOf(s.Combo2), kDefaultOffsets);
  EXPECT_TRUE(IsWindowVisible(s.Cancel.Hwnd()));
  EXPECT_FALSE(IsWindowVisible(s.Command3.Hwnd()));
  // The countdown goes on meanwhile.
  EXPECT_TRUE(t.tmrDisplayTime.Enabled());
  EXPECT_EQ(t.PeriodMinutes, 15);

  Pick(s.Combo1, "30");
  EXPECT_EQ(forms.loaded<frmTimer>(), &t);
  EXPECT_EQ(t.TimerTime.Caption(), "30 Min");
  EXPECT_EQ(t.Text3, "30 Minute Timer");
  EXPECT_EQ(t.PeriodMinutes, 30);
  EXPECT_EQ(AlertSeconds, "20") << "the one-time offset served its one start";
  EXPECT_FALSE(s.Visible());
}

// "Change Time" puts the placeholder back into the time-frame list; a restart from the menu
// before a new pick has no frame in it and goes on counting the one that runs.
TEST_F(Chooser, RefreshTimeAfterChangeTimeKeepsTheCountdownGoing) {
  frmStart& s = Open();
  Pick(s.Combo1, "15");
  frmTimer& t = *forms.loaded<frmTimer>();
  auto pickMenu = [](toolkit::MenuItem& item) {
    SendMessageA(forms.MenuWindow().Hwnd(), WM_COMMAND, item.Id(), 0);
  };
  pickMenu(forms.MenuWindow().mnuChangeTime);
  ASSERT_EQ(s.Combo1.Text(), "Time Frames");
  clock.SetTime(10, 7, 31);
  pickMenu(forms.MenuWindow().mnuRefresh);
  EXPECT_TRUE(t.tmrDisplayTime.Enabled());
  EXPECT_EQ(t.PeriodMinutes, 15);
  SendMessageA(t.Hwnd(), WM_TIMER, t.tmrDisplayTime.Id(), 0);
  EXPECT_EQ(t.lblCountDown.Caption(), "07:29");
  clock.SetTime(10, 7, 32);
  SendMessageA(t.Hwnd(), WM_TIMER, t.tmrDisplayTime.Id(), 0);
  EXPECT_EQ(t.lblCountDown.Caption(), "07:28");
  // What the last start set stays.
  EXPECT_EQ(t.TimerTime.Caption(), "15 Min");
  EXPECT_TRUE(t.Visible());
}

// ---- Missing files ----

TEST_F(Chooser, WithoutAlertTimeTheStartCallsForRepairAndStartsNothing) {
  dir.Delete("alertTime.txt");
  frmStart& s = Open();
  Pick(s.Combo1, "15");
  EXPECT_TRUE(RepairCalled());
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
  EXPECT_TRUE(AlertSeconds.empty());
  // The pick itself went through: the chooser waits, locked, for the repair's Reset.
  EXPECT_TRUE(s.Visible());
  EXPECT_FALSE(IsWindowEnabled(s.Combo1.Hwnd()));
}

TEST_F(Chooser, APersistentPickWithoutAlertTimeCallsForRepairAndWritesNothing) {
  dir.Delete("alertTime.txt");
  frmStart& s = Open();
  Pick(s.Combo2, "30");
  EXPECT_TRUE(RepairCalled());
  EXPECT_EQ(AlertTimeFile(), "<missing>");
  EXPECT_FALSE(IsWindowEnabled(s.Combo2.Hwnd()));
  EXPECT_TRUE(IsWindowVisible(s.Command3.Hwnd()));
}

struct MissingListCase {
  const char* name;
  const char* file;
  bool deleteAfterLoad;  // and then Reset
  size_t frames, offsets;
};

class ChooserMissingList : public Chooser, public ::testing::WithParamInterface<MissingListCase> {};

TEST_P(ChooserMissingList, AMissingListFileCallsForRepairAndLeavesItsListEmpty) {
  const MissingListCase& c = GetParam();
  if (!c.deleteAfterLoad) dir.Delete(c.file);
  frmStart& s = Open();
  if (c.deleteAfterLoad) {
    ASSERT_FALSE(RepairCalled());
    dir.Delete(c.file);
    Click(s.Command3);
  }
  EXPECT_TRUE(RepairCalled());
  EXPECT_EQ(EntriesOf(s.Combo1).size(), c.frames);
  EXPECT_EQ(EntriesOf(s.Combo2).size(), c.offsets);
  EXPECT_EQ(EntriesOf(s.Combo3).size(), c.offsets);
  EXPECT_EQ(s.Combo1.Text(), "Time Frames");
  EXPECT_EQ(s.Combo2.Text(), "Seconds Remain");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ChooserMissingList,
    ::testing::Values(MissingListCase{"MinutesAtLoad", "Minutes.txt", false, 0, 5},
                      MissingListCase{"ASecondsAtLoad", "ASeconds.txt", false, 19, 0},
                      MissingListCase{"MinutesAtReset", "Minutes.txt", true, 0, 5}),
    [](const ::testing::TestParamInfo<MissingListCase>& info) {
      return std::string(info.param.name);
    });

// ---- Cancel, the unload and Exit ----

TEST_F(Chooser, CancelThatLeavesNothingToSeeEndsTheProgramAsExitDoes) {
  frmStart& s = StartRunWithoutCheck();
  Pick(s.Combo1, "15");
  ChangeTime(s);
  forms.get<frmAbout>().Show();  // closed by the chooser's unload, so it does not count
  // Loaded but never shown: the sound chooser read by an alert, and the balloon.
  forms.get<frmSound>();
  forms.get<Balloon>();
  const std::map<HWND, std::string> names = {
      {forms.get<frmTimer>().Hwnd(), "frmTimer"},
      {forms.get<frmMenu>().Hwnd(), "frmMenu"},
      {forms.get<frmAbout>().Hwnd(), "frmAbout"},
      {s.Hwnd(), "frmStart"},
      {forms.get<frmReference>().Hwnd(), "frmReference"},
      {forms.get<frmSound>().Hwnd(), "frmSound"},
      {forms.get<Balloon>().Hwnd(), "Balloon"},
      {forms.get<frmLoad>().Hwnd(), "frmLoad"},
  };
  for (const char* file : {"Positions\\TimerL.txt", "Positions\\TimerT.txt",
                           "Positions\\BalloonL.txt", "Positions\\BalloonT.txt"}) {
    dir.Delete(file);
  }

  FormWatch watch;
  Click(s.Cancel);
  std::vector<std::string> order;
  for (HWND h : g_destroyed) {
    if (names.count(h)) order.push_back(names.at(h));
  }
  // The chooser's unload first, then the rest of Exit's order.
  EXPECT_EQ(order, (std::vector<std::string>{"frmTimer", "frmMenu", "frmAbout", "frmStart",
                                             "frmReference", "frmSound", "Balloon", "frmLoad"}));
  EXPECT_TRUE(g_created.empty()) << "an exit only unloads";
  EXPECT_FALSE(forms.AnyLoaded());
  EXPECT_EQ(VisibleForms(), std::vector<std::string>{});
  // Both windows that keep a place wrote it on the way out.
  for (const char* file : {"Positions\\TimerL.txt", "Positions\\TimerT.txt",
                           "Positions\\BalloonL.txt", "Positions\\BalloonT.txt"}) {
    SCOPED_TRACE(file);
    const std::string bytes = dir.ReadBytes(file);
    EXPECT_NE(bytes, "<missing>");
    EXPECT_TRUE(config::ParsePosition(config::ReadLastField(dir.Path() + file)).has_value())
        << bytes;
  }
}

// A window still on the screen after Cancel is a way back: the program runs on.
TEST_F(Chooser, CancelWithAnotherWindowStillShownLeavesTheProgramRunning) {
  struct Case {
    const char* name;
    toolkit::Form& (*show)();
  } cases[] = {
      {"FAQ", []() -> toolkit::Form& { return forms.get<frmFAQ>(); }},
      {"sound chooser", []() -> toolkit::Form& { return forms.get<frmSound>(); }},
      {"reference time", []() -> toolkit::Form& { return forms.get<frmReference>(); }},
      {"balloon", []() -> toolkit::Form& { return forms.get<Balloon>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmStart& s = StartRunWithoutCheck();
    Pick(s.Combo1, "15");
    ChangeTime(s);
    toolkit::Form& other = c.show();
    other.Show();

    Click(s.Cancel);
    EXPECT_EQ(forms.loaded<frmStart>(), nullptr);
    EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
    EXPECT_EQ(forms.loaded<frmMenu>(), nullptr);
    EXPECT_TRUE(IsWindowVisible(other.Hwnd()));
    EXPECT_NE(forms.loaded<frmLoad>(), nullptr);
    forms.Reset();
  }
}

TEST_F(Chooser, ExitUnloadsEveryWindowInItsOrderAndTheProgramEnds) {
  StartRunWithoutCheck();
  // Every window of the program loaded, the alert-seconds editor open.
  forms.get<frmMinE>();
  forms.get<frmOops>();
  forms.get<frmSecE>().Show();
  forms.get<frmReference>();
  forms.get<frmControlP>();
  forms.get<frmSound>();
  forms.get<frmAbout>();
  forms.get<frmFAQ>();
  forms.get<frmTimer>();
  forms.get<frmMenu>();
  forms.get<Balloon>();
  // The splash's load repeats the start-up test and closes itself while the check is off.
  dir.WriteBytes("verify.cfg", "1\r\n");
  forms.get<frmSplash>();
  const std::vector<std::pair<HWND, std::string>> named = {
      {forms.get<frmMinE>().Hwnd(), "frmMinE"},
      {forms.get<frmOops>().Hwnd(), "frmOops"},
      {forms.get<frmSecE>().Hwnd(), "frmSecE"},
      {forms.get<frmReference>().Hwnd(), "frmReference"},
      {forms.get<frmControlP>().Hwnd(), "frmControlP"},
      {forms.get<frmSound>().Hwnd(), "frmSound"},
      {forms.get<frmAbout>().Hwnd(), "frmAbout"},
      {forms.get<frmFAQ>().Hwnd(), "frmFAQ"},
      {forms.get<frmTimer>().Hwnd(), "frmTimer"},
      {forms.get<frmMenu>().Hwnd(), "frmMenu"},
      {forms.get<Balloon>().Hwnd(), "Balloon"},
      {forms.get<frmStart>().Hwnd(), "frmStart"},
      {forms.get<frmSplash>().Hwnd(), "frmSplash"},
      {forms.get<frmLoad>().Hwnd(), "frmLoad"},
  };
  std::map<HWND, std::string> names(named.begin(), named.end());

  FormWatch watch;
  Click(forms.get<frmStart>().Command1);
  std::vector<std::string> order;
  for (HWND h : g_destroyed) {
    if (names.count(h)) order.push_back(names[h]);
  }
  // The chooser's own unload closes the splash before the chooser's window goes.
  EXPECT_EQ(order,
            (std::vector<std::string>{"frmMinE", "frmOops", "frmSecE", "frmReference",
                                      "frmControlP", "frmSound", "frmAbout", "frmFAQ", "frmTimer",
                                      "frmMenu", "Balloon", "frmSplash", "frmStart", "frmLoad"}));
  EXPECT_TRUE(g_created.empty());
  EXPECT_FALSE(forms.AnyLoaded());
}

TEST_F(Chooser, ExitFromARunWithoutTheSplashLoadsNothingAndWritesNothing) {
  frmStart& s = StartRunWithoutCheck();
  ASSERT_EQ(forms.loaded<frmSplash>(), nullptr);
  const auto before = dir.Snapshot();

  FormWatch watch;
  Click(s.Command1);
  EXPECT_TRUE(g_created.empty()) << "an exit only unloads";
  EXPECT_EQ(forms.loaded<frmSplash>(), nullptr);
  EXPECT_FALSE(forms.AnyLoaded());
  // No countdown window was ever loaded, so no position of it is saved.
  EXPECT_EQ(dir.Snapshot(), before);
}

// ---- On top ----

TEST_F(Chooser, NormalPutsTheChooserAmongNormalWindowsWithTheMarksAndOnTopLeavesTheMarks) {
  frmStart& s = Open();
  ASSERT_TRUE(IsTopmost(s));
  s.normal();
  EXPECT_FALSE(IsTopmost(s));
  EXPECT_TRUE(forms.MenuWindow().mnuNormal.Checked());
  EXPECT_FALSE(forms.MenuWindow().mnuOnTop.Checked());

  s.ontop();
  EXPECT_TRUE(IsTopmost(s));
  EXPECT_TRUE(forms.MenuWindow().mnuNormal.Checked());
  EXPECT_FALSE(forms.MenuWindow().mnuOnTop.Checked());
}

// ---- The labels' mouse ----

// With the real mouse on each of the five labels: a left press carries the window with the
// pointer; a right press opens the menu over the window at once and leaves it where it is.
TEST_F(Chooser, EveryLabelDragsWithTheLeftButtonAndOpensTheMenuWithTheRight) {
  frmStart& s = Open();
  int popups = 0;
  HWND over = nullptr;
  toolkit::SetPopupHook([&](HMENU, HWND owner) {
    ++popups;
    over = owner;
    SetTimer(nullptr, 0, 100, &EndTheMenu);
  });
  HHOOK hook =
      SetWindowsHookExA(WH_CALLWNDPROC, &WatchCaptionPresses, nullptr, GetCurrentThreadId());
  int dx = 30;
  for (toolkit::Label* label : {&s.Title, &s.MinLabel, &s.AlertLabel, &s.Label1, &s.Label2}) {
    SCOPED_TRACE(CaptionOf(label->Hwnd()));
    g_captionPresses.clear();
    popups = 0;
    over = nullptr;
    POINT at = CentreOf(label->Hwnd());
    const RECT start = ScreenRectOf(s.Hwnd());
    PressCarryRelease(at, false, dx, 20, s.Hwnd());
    const RECT r = ScreenRectOf(s.Hwnd());
    EXPECT_EQ(r.left - start.left, dx);
    EXPECT_EQ(r.top - start.top, 20);
    EXPECT_EQ(g_captionPresses, std::vector<HWND>{s.Hwnd()});
    EXPECT_EQ(popups, 0);

    // Along the label, so that the button comes up on it and not over a list's text field.
    at.x += dx;
    at.y += 20;
    PressCarryRelease(at, true, dx, 0, s.Hwnd());
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(over, s.Hwnd());
    EXPECT_EQ(g_captionPresses, std::vector<HWND>{s.Hwnd()}) << "no second drag";
    EXPECT_EQ(ScreenRectOf(s.Hwnd()).left, r.left);
    EXPECT_EQ(ScreenRectOf(s.Hwnd()).top, r.top);
    dx = -dx;  // back and forth, so that the walk stays on the screen
  }
  UnhookWindowsHookEx(hook);
  toolkit::SetPopupHook(nullptr);
  testing_support::PumpFor(50);
}

// ---- Lists of any shape ----

// Any line end ends an entry and a byte-order mark is no part of the first one. A text longer
// than any time frame or offset counts as one with no number in it: an empty entry in its
// place, and an alert offset that is never met.
TEST_F(Chooser, EveryLineIsAnEntryAndNoTextLongerThanAChoiceReachesTheLists) {
  const std::string longest(255, '7'), tooLong(256, '8');
  dir.WriteBytes("Minutes.txt",
                 "\xEF\xBB\xBF"
                 "1\n2\r15\r\n" +
                     longest + "\r\n" + tooLong + "\r\n");
  dir.WriteBytes("ASeconds.txt", "10\n" + tooLong + "\n20");
  dir.WriteBytes("alertTime.txt", tooLong + "\r\n");
  frmStart& s = Open();
  EXPECT_EQ(EntriesOf(s.Combo1), (std::vector<std::string>{"1", "2", "15", longest, ""}));
  EXPECT_EQ(EntriesOf(s.Combo2), (std::vector<std::string>{"10", "", "20"}));
  EXPECT_EQ(EntriesOf(s.Combo3), EntriesOf(s.Combo2));

  Pick(s.Combo1, "15");
  frmTimer* t = forms.loaded<frmTimer>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->PeriodMinutes, 15);
  EXPECT_TRUE(t->tmrDisplayTime.Enabled());
  EXPECT_EQ(AlertSeconds, "");
  EXPECT_EQ(t->Text1, " Second Alert!");
  EXPECT_EQ(AlertTimeFile(), tooLong + "\r\n");
  EXPECT_FALSE(RepairCalled());
}

}  // namespace
