// The two list editors from the outside: their windows, the fill from the list file, "Save Me"
// with the exact bytes it leaves and the chooser lists it refills, and a missing file.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Forms.h"
#include "config/Config.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "settings/frmMinE.h"
#include "settings/frmSecE.h"
#include "startup/frmOops.h"
#include "support/FormPicks.h"
#include "support/ProgramSandbox.h"
#include "support/TestSupport.h"
#include "toolkit/Twips.h"
#include "tray/frmMenu.h"

namespace {

using testing_support::FakeClock;
using testing_support::Pick;
using testing_support::PickMenu;
using testing_support::ScratchConfigDir;

const std::string kDefaultMinutes =
    "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n21\r\n30\r\n"
    "45\r\n60\r\n";
const std::string kDefaultSeconds = "10\r\n15\r\n20\r\n30\r\n40\r\n";

std::vector<std::string> EntriesOf(const toolkit::ComboBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
  return out;
}

std::string TextOf(HWND h) {
  char text[256] = {};
  GetWindowTextA(h, text, sizeof text);
  return text;
}

bool RepairShown() {
  frmOops* oops = forms.loaded<frmOops>();
  return oops && oops->Visible();
}

// A click as it arrives from the button: its form hears of it through WM_COMMAND.
void Click(const toolkit::CommandButton& b) {
  SendMessageA(GetParent(b.Hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(b.Hwnd()), BN_CLICKED),
               reinterpret_cast<LPARAM>(b.Hwnd()));
}

// The editor windows made, and those of them that were ever shown, while the watch is in.
std::vector<HWND> g_made;
std::vector<HWND> g_shown;
std::string g_caption;
LRESULT CALLBACK WatchCreate(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_CREATEWND) {
    const auto* create = reinterpret_cast<const CBT_CREATEWNDA*>(lp);
    if (create->lpcs->lpszName && g_caption == create->lpcs->lpszName) {
      g_made.push_back(reinterpret_cast<HWND>(wp));
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}
LRESULT CALLBACK WatchShow(int code, WPARAM wp, LPARAM lp) {
  const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (code == HC_ACTION && msg->message == WM_SHOWWINDOW && msg->wParam) {
    for (HWND h : g_made) {
      if (h == msg->hwnd) g_shown.push_back(h);
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}
class EditorWatch {
 public:
  explicit EditorWatch(const std::string& caption) {
    g_made.clear();
    g_shown.clear();
    g_caption = caption;
    create_ = SetWindowsHookExA(WH_CBT, &WatchCreate, nullptr, GetCurrentThreadId());
    show_ = SetWindowsHookExA(WH_CALLWNDPROC, &WatchShow, nullptr, GetCurrentThreadId());
  }
  ~EditorWatch() {
    UnhookWindowsHookEx(show_);
    UnhookWindowsHookEx(create_);
  }

 private:
  HHOOK create_;
  HHOOK show_;
};

class ListEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteDefaults();
    clock.SetTime(10, 7, 30);
  }

  // Opened the way the menu opens them.
  frmMinE& OpenMinutes() {
    PickMenu(&frmMenu::mnuMinC);
    return forms.get<frmMinE>();
  }
  frmSecE& OpenSeconds() {
    PickMenu(&frmMenu::mnuSecC);
    return forms.get<frmSecE>();
  }
  // Saves the minutes list with the text typed in, and says what the file then holds.
  std::string SaveMinutes(const std::string& typed) {
    frmMinE& e = OpenMinutes();
    e.Text1.SetText(typed);
    Click(e.Command1);
    return dir.ReadBytes("Minutes.txt");
  }
  std::string SaveSeconds(const std::string& typed) {
    frmSecE& e = OpenSeconds();
    e.Text1.SetText(typed);
    Click(e.Command1);
    return dir.ReadBytes("ASeconds.txt");
  }

  ScratchConfigDir dir;
  FakeClock clock;
  testing_support::ProgramSandbox program;
};

struct Face {
  const char* caption;
  int width, height;  // the client area, in twips
  RECT text, save;    // left, top, right, bottom in twips
};

template <class Editor>
void ExpectFace(const Face& f) {
  SCOPED_TRACE(f.caption);
  Editor& e = forms.get<Editor>();
  e.Show();
  HWND h = e.Hwnd();
  EXPECT_EQ(TextOf(h), f.caption);
  LONG style = GetWindowLongA(h, GWL_STYLE);
  EXPECT_TRUE(GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  const int tx = toolkit::TwipsPerPixelX(), ty = toolkit::TwipsPerPixelY();
  RECT cr;
  GetClientRect(h, &cr);
  EXPECT_EQ(cr.bottom, f.height / ty);
  EXPECT_GE(cr.right, f.width / tx);  // the window system may widen a small caption
  auto expectPlace = [&](HWND control, const RECT& twips) {
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, twips.left / tx);
    EXPECT_EQ(r.top, twips.top / ty);
    EXPECT_EQ(r.right - r.left, (twips.right - twips.left) / tx);
    EXPECT_EQ(r.bottom - r.top, (twips.bottom - twips.top) / ty);
  };
  expectPlace(e.Text1.Hwnd(), f.text);
  expectPlace(e.Command1.Hwnd(), f.save);
  LONG textStyle = GetWindowLongA(e.Text1.Hwnd(), GWL_STYLE);
  EXPECT_TRUE(textStyle & ES_MULTILINE);
  EXPECT_TRUE(textStyle & WS_VSCROLL);
  EXPECT_FALSE(textStyle & WS_BORDER);
  EXPECT_FALSE(GetWindowLongA(e.Text1.Hwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(e.Text1.BackColor(), 0x00E0E0E0u);
  EXPECT_EQ(e.Text1.ForeColor(), 0x00404040u);
  EXPECT_EQ(TextOf(e.Command1.Hwnd()), "Save Me");
  EXPECT_EQ(e.Command1.BackColor(), 0x00FFFFFFu);
  EXPECT_TRUE(e.Command1.Graphical());
  EXPECT_EQ(e.BackColor(), 0x00E0E0E0u);
}

// The inside of each window holds the whole text box and "Save Me", which is as wide as it.
TEST_F(ListEditors, WindowsAsDesigned) {
  ExpectFace<frmMinE>({"Minutes Editor", 1440, 3135, {70, 0, 1390, 2895}, {0, 2880, 1440, 3135}});
  ExpectFace<frmSecE>(
      {"Alert Seconds Editor", 1800, 3135, {120, 0, 1800, 2895}, {0, 2880, 1800, 3135}});
}

// The box holds every line of the file, each ended by CR LF, however the file itself ended.
TEST_F(ListEditors, TheBoxShowsEveryLineOfTheFile) {
  struct Case {
    std::string file, box;
  } cases[] = {
      {kDefaultMinutes, kDefaultMinutes},
      {"1\r\n2", "1\r\n2\r\n"},
      {"1\r\n2\r\n\r\n", "1\r\n2\r\n\r\n"},
      {"", "\r\n"},
      {"\r\n", "\r\n"},
      {"10,15\r\n\"20\"\r\n", "10,15\r\n\"20\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    dir.WriteBytes("Minutes.txt", c.file);
    dir.WriteBytes("ASeconds.txt", c.file);
    EXPECT_EQ(OpenMinutes().Text1.Text(), c.box);
    EXPECT_EQ(OpenSeconds().Text1.Text(), c.box);
    forms.Reset();
  }
  dir.WriteBytes("ASeconds.txt", kDefaultSeconds);
  EXPECT_EQ(OpenSeconds().Text1.Text(), kDefaultSeconds);
}

// Whatever is typed becomes the list: one CR LF after it, nothing checked, trimmed or sorted,
// and the chooser's lists hold the file's lines afterwards.
TEST_F(ListEditors, SaveWritesTheBoxAsItStandsAndRefillsTheChooser) {
  struct Case {
    std::string typed, file;
    std::vector<std::string> entries;
  } cases[] = {
      {"", "\r\n", {""}},                                   // an emptied box
      {"5\r\n\r\n10", "5\r\n\r\n10\r\n", {"5", "", "10"}},  // a blank line in the middle
      {"5\r\n10\r\n", "5\r\n10\r\n", {"5", "10"}},          // a last line end of its own
      {"5\r\n\r\n", "5\r\n\r\n", {"5", ""}},                // a typed empty last entry stays
      {"30\r\n 1 \r\nten\r\n1", "30\r\n 1 \r\nten\r\n1\r\n", {"30", " 1 ", "ten", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(SaveMinutes(c.typed), c.file);
    frmStart& chooser = forms.get<frmStart>();
    EXPECT_EQ(EntriesOf(chooser.Combo1), c.entries);
    EXPECT_EQ(chooser.Combo1.Text(), "Time Frames");

    EXPECT_EQ(SaveSeconds(c.typed), c.file);
    EXPECT_EQ(EntriesOf(chooser.Combo2), c.entries);
    EXPECT_EQ(EntriesOf(chooser.Combo3), c.entries);
    EXPECT_EQ(chooser.Combo2.Text(), "Seconds Remaining");
    EXPECT_EQ(chooser.Combo3.Text(), "Seconds Remaining");
    // The other editor's lists were left alone.
    EXPECT_EQ(EntriesOf(chooser.Combo1), c.entries);
    EXPECT_FALSE(RepairShown());
    forms.Reset();
  }
}

// The text the box is filled with already ends in CR LF, so a save adds none: opening and
// saving without an edit, once or many times, leaves the file's bytes as they were. A file
// without its last line end gains that one line end, once.
TEST_F(ListEditors, EachOpeningAndSaveWithoutAnEditLeavesTheListAsItWas) {
  struct Case {
    std::string file, saved;
    std::vector<std::string> entries;
  } cases[] = {
      {kDefaultMinutes,
       kDefaultMinutes,
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "21", "30",
        "45", "60"}},
      {"1\r\n2\r\n\r\n", "1\r\n2\r\n\r\n", {"1", "2", ""}},  // an empty entry of the user's own
      {"1\r\n2", "1\r\n2\r\n", {"1", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    dir.WriteBytes("Minutes.txt", c.file);
    for (int opening = 1; opening <= 3; ++opening) {
      SCOPED_TRACE(opening);
      frmMinE& minutes = OpenMinutes();
      EXPECT_EQ(minutes.Text1.Text(), c.saved);
      for (int save = 0; save < 2; ++save) {
        Click(minutes.Command1);
        EXPECT_EQ(dir.ReadBytes("Minutes.txt"), c.saved);
        // The minutes editor stays, its box as it was.
        ASSERT_EQ(forms.loaded<frmMinE>(), &minutes);
        EXPECT_TRUE(minutes.Visible());
        EXPECT_EQ(minutes.Text1.Text(), c.saved);
      }
      EXPECT_EQ(EntriesOf(forms.get<frmStart>().Combo1), c.entries);
      SendMessageA(minutes.Hwnd(), WM_CLOSE, 0, 0);
    }
    forms.Reset();
  }

  // The seconds editor closes at each save, so each save is a new opening.
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(opening);
    frmSecE& seconds = OpenSeconds();
    EXPECT_EQ(seconds.Text1.Text(), kDefaultSeconds);
    Click(seconds.Command1);
    EXPECT_EQ(dir.ReadBytes("ASeconds.txt"), kDefaultSeconds);
    EXPECT_EQ(forms.loaded<frmSecE>(), nullptr);
    const std::vector<std::string> entries = {"10", "15", "20", "30", "40"};
    EXPECT_EQ(EntriesOf(forms.get<frmStart>().Combo2), entries);
    EXPECT_EQ(EntriesOf(forms.get<frmStart>().Combo3), entries);
  }
}

TEST_F(ListEditors, TheSecondsEditorClosesAfterASaveWhileTheMinutesEditorStays) {
  frmMinE& minutes = OpenMinutes();
  frmSecE& seconds = OpenSeconds();
  minutes.Text1.SetText("3\r\n6");
  seconds.Text1.SetText("25\r\n50");
  Click(seconds.Command1);
  EXPECT_EQ(forms.loaded<frmSecE>(), nullptr);
  EXPECT_FALSE(IsWindow(seconds.Hwnd()));
  Click(minutes.Command1);
  ASSERT_EQ(forms.loaded<frmMinE>(), &minutes);
  EXPECT_TRUE(minutes.Visible());
  EXPECT_EQ(minutes.Text1.Text(), "3\r\n6");
  EXPECT_EQ(dir.ReadBytes("Minutes.txt"), "3\r\n6\r\n");
  EXPECT_EQ(dir.ReadBytes("ASeconds.txt"), "25\r\n50\r\n");
  // A second save of the offsets takes a new opening, which starts from the file.
  EXPECT_EQ(OpenSeconds().Text1.Text(), "25\r\n50\r\n");
}

// A show of an open editor brings it forward with what was typed; a new opening after a close
// reads the file again.
TEST_F(ListEditors, ShowKeepsTheTypedTextAndANewOpeningReadsTheFile) {
  frmMinE& e = OpenMinutes();
  e.Text1.SetText("typed, not saved");
  EXPECT_EQ(&OpenMinutes(), &e);
  EXPECT_EQ(e.Text1.Text(), "typed, not saved");
  SendMessageA(e.Hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(forms.loaded<frmMinE>(), nullptr);
  EXPECT_EQ(dir.ReadBytes("Minutes.txt"), kDefaultMinutes);
  EXPECT_EQ(OpenMinutes().Text1.Text(), kDefaultMinutes);
}

// The editor goes inside its own load, before it was ever seen; the show that opened it, as the
// menu's "Minutes Array" and "Seconds Array" do, neither shows nor loads it again.
template <class Editor>
void ExpectMissingFileAtLoad(ScratchConfigDir& dir, const char* file, const char* caption,
                             const std::string& text) {
  SCOPED_TRACE(file);
  dir.Delete(file);
  EditorWatch watch(caption);
  Editor& e = forms.get<Editor>();
  e.Show();
  EXPECT_EQ(g_made.size(), 1u) << "loaded once";
  EXPECT_TRUE(g_shown.empty());
  EXPECT_EQ(forms.loaded<Editor>(), nullptr);
  EXPECT_FALSE(e.IsLoaded());
  EXPECT_TRUE(RepairShown());
  EXPECT_EQ(dir.ReadBytes(file), "<missing>");  // nothing written in its place
  // The text went into the box before the window closed.
  EXPECT_EQ(e.Text1.Text(), text);
  forms.Reset();
}

TEST_F(ListEditors, AMissingFileAtLoadCallsForRepairAndTheEditorNeverShows) {
  ExpectMissingFileAtLoad<frmMinE>(dir, "Minutes.txt", "Minutes Editor",
                                   "Error Opening Minutes.txt ");
  ExpectMissingFileAtLoad<frmSecE>(dir, "ASeconds.txt", "Alert Seconds Editor",
                                   "Error Opening Seconds.txt ");
}

// A list that cannot be saved (read-only, open elsewhere without sharing, its name taken by a
// folder, or the whole configuration folder gone): the old file stays exactly as it was, a
// message box says the list was not saved, the editor stays open with what was typed, and the
// chooser keeps its lists. Where no list is left to keep, the repair is called to put one back.
TEST_F(ListEditors, AListThatCannotBeSavedStaysAsItWasAndTheEditorSaysSo) {
  enum class Cause { kReadOnly, kLocked, kFolder, kNoConfigFolder };
  for (const Cause cause :
       {Cause::kReadOnly, Cause::kLocked, Cause::kFolder, Cause::kNoConfigFolder}) {
    SCOPED_TRACE(static_cast<int>(cause));
    frmStart& chooser = forms.get<frmStart>();
    chooser.Combo1.SetText("15");
    chooser.Combo2.SetText("30");
    chooser.Combo3.SetText("40");
    frmMinE& minutes = OpenMinutes();
    frmSecE& seconds = OpenSeconds();
    for (const char* file : {"Minutes.txt", "ASeconds.txt"}) {
      const std::string path = dir.Path() + file;
      if (cause == Cause::kReadOnly) {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
      } else if (cause == Cause::kFolder) {
        dir.Delete(file);
        CreateDirectoryA(path.c_str(), nullptr);
      }
    }
    if (cause == Cause::kNoConfigFolder) testing_support::RemoveTree(dir.Path());
    const auto before = dir.Snapshot();
    std::vector<HANDLE> locks;
    for (const char* file : {"Minutes.txt", "ASeconds.txt"}) {
      if (cause != Cause::kLocked) break;
      locks.push_back(CreateFileA((dir.Path() + file).c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
      ASSERT_NE(locks.back(), INVALID_HANDLE_VALUE);
    }

    testing_support::MsgBoxRecorder boxes;
    minutes.Text1.SetText("7\r\n8");
    Click(minutes.Command1);
    seconds.Text1.SetText("25");
    Click(seconds.Command1);
    for (HANDLE lock : locks) CloseHandle(lock);

    EXPECT_EQ(boxes.texts, (std::vector<std::string>{
                               "Minutes.txt could not be written, so the list was not saved.",
                               "ASeconds.txt could not be written, so the list was not saved."}));
    EXPECT_EQ(boxes.titles, (std::vector<std::string>(2, "Keldmark")));
    EXPECT_EQ(dir.Snapshot(), before);
    ASSERT_EQ(forms.loaded<frmMinE>(), &minutes);
    ASSERT_EQ(forms.loaded<frmSecE>(), &seconds);
    EXPECT_TRUE(minutes.Visible());
    EXPECT_TRUE(seconds.Visible());
    EXPECT_EQ(minutes.Text1.Text(), "7\r\n8");
    EXPECT_EQ(seconds.Text1.Text(), "25");
    EXPECT_EQ(chooser.Combo1.Text(), "15");
    EXPECT_EQ(chooser.Combo2.Text(), "30");
    EXPECT_EQ(chooser.Combo3.Text(), "40");
    EXPECT_EQ(chooser.Combo1.ListCount(), 19);
    EXPECT_EQ(EntriesOf(chooser.Combo3), (std::vector<std::string>{"10", "15", "20", "30", "40"}));
    const bool listLeft = cause == Cause::kReadOnly || cause == Cause::kLocked;
    EXPECT_EQ(RepairShown(), !listLeft);

    forms.Reset();
    for (const char* file : {"Minutes.txt", "ASeconds.txt"}) {
      SetFileAttributesA((dir.Path() + file).c_str(), FILE_ATTRIBUTE_NORMAL);
      RemoveDirectoryA((dir.Path() + file).c_str());
    }
    CreateDirectoryA(dir.Path().c_str(), nullptr);
    dir.WriteDefaults();
  }
}

// The countdown goes on with its frame; only the chooser's text says "Time Frames" now, and a
// restart that reads it finds no frame and goes on with the same one.
TEST_F(ListEditors, AMinutesSaveDuringACountdownLeavesItRunning) {
  frmStart& chooser = forms.get<frmStart>();
  chooser.Show();
  Pick(chooser.Combo1, "15");
  frmTimer* timer = forms.loaded<frmTimer>();
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(timer->tmrDisplayTime.Enabled());
  ASSERT_FALSE(chooser.Combo1.Enabled());

  SaveMinutes("15\r\n90");
  EXPECT_EQ(chooser.Combo1.Text(), "Time Frames");
  EXPECT_EQ(EntriesOf(chooser.Combo1), (std::vector<std::string>{"15", "90"}));
  EXPECT_FALSE(chooser.Combo1.Enabled());
  EXPECT_FALSE(chooser.Combo2.Enabled());
  EXPECT_FALSE(chooser.Visible());
  EXPECT_TRUE(timer->tmrDisplayTime.Enabled());
  EXPECT_EQ(timer->PeriodMinutes, 15);
  SendMessageA(timer->Hwnd(), WM_TIMER, timer->tmrDisplayTime.Id(), 0);
  EXPECT_EQ(timer->lblCountDown.Caption(), "07:30");  // 10:07:30 in a frame of 15 minutes

  PickMenu(&frmMenu::mnuRefresh);
  EXPECT_TRUE(timer->tmrDisplayTime.Enabled());
  EXPECT_EQ(timer->PeriodMinutes, 15);
}

// A one-time offset was picked and its list locked: the save keeps the pick in that list, and
// the start takes it as the offset. The persistent list, locked too, reads "Seconds Remaining".
TEST_F(ListEditors, ASecondsSaveAfterAOneTimePickKeepsTheOffsetTheStartTakes) {
  frmStart& chooser = forms.get<frmStart>();
  chooser.Show();
  Pick(chooser.Combo3, "15");
  ASSERT_FALSE(chooser.Combo3.Enabled());

  SaveSeconds("10\r\n15\r\n25");
  EXPECT_FALSE(chooser.Combo3.Enabled());
  EXPECT_FALSE(chooser.Combo2.Enabled());
  EXPECT_TRUE(chooser.Combo1.Enabled());
  EXPECT_EQ(chooser.Combo3.Text(), "15");
  EXPECT_EQ(chooser.Combo2.Text(), "Seconds Remaining");
  EXPECT_EQ(EntriesOf(chooser.Combo3), (std::vector<std::string>{"10", "15", "25"}));
  EXPECT_EQ(EntriesOf(chooser.Combo2), (std::vector<std::string>{"10", "15", "25"}));

  Pick(chooser.Combo1, "5");
  EXPECT_EQ(AlertSeconds, "15");
  EXPECT_EQ(forms.get<frmTimer>().Text1, "15 Second Alert!");
  EXPECT_EQ(dir.ReadBytes("alertTime.txt"), "20\r\n");
}

// Only a locked one-time list keeps its text: after a pick of the persistent offset alone, or
// after Reset, both lists go back to the placeholder.
TEST_F(ListEditors, ASecondsSaveResetsEveryListThatHoldsNoOneTimePick) {
  frmStart& chooser = forms.get<frmStart>();
  chooser.Show();
  Pick(chooser.Combo2, "30");
  ASSERT_FALSE(chooser.Combo2.Enabled());
  ASSERT_TRUE(chooser.Combo3.Enabled());
  chooser.Combo3.SetText("40");  // typed, not picked
  SaveSeconds(kDefaultSeconds);
  EXPECT_EQ(chooser.Combo2.Text(), "Seconds Remaining");
  EXPECT_EQ(chooser.Combo3.Text(), "Seconds Remaining");

  Pick(chooser.Combo3, "15");
  Click(chooser.Command3);  // Reset unlocks both
  SaveSeconds(kDefaultSeconds);
  EXPECT_EQ(chooser.Combo3.Text(), "Seconds Remaining");
}

// Any editor's line ends open as one entry a line, and an opening and a save without an edit
// leave the list in the program's own form: CR LF, no byte-order mark.
TEST_F(ListEditors, ListsWithOtherLineEndsOpenOneEntryALine) {
  struct Case {
    std::string file;
  } cases[] = {{"1\n2\n3\n"},
               {"1\r2\r3\r"},
               {"\xEF\xBB\xBF"
                "1\r\n2\r\n3\r\n"},
               {"1\n2\r3\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    dir.WriteBytes("Minutes.txt", c.file);
    frmMinE& e = OpenMinutes();
    EXPECT_EQ(e.Text1.Text(), "1\r\n2\r\n3\r\n");
    Click(e.Command1);
    EXPECT_EQ(dir.ReadBytes("Minutes.txt"), "1\r\n2\r\n3\r\n");
    EXPECT_EQ(EntriesOf(forms.get<frmStart>().Combo1), (std::vector<std::string>{"1", "2", "3"}));
    forms.Reset();
  }
}

// A list the box cannot hold whole, one past the read bound or one with a NUL in it: the editor
// says so and never shows, so that no "Save Me" can write back a part of it. The file stays as
// it was, and nothing calls for the repair.
TEST_F(ListEditors, AListTheBoxCannotHoldWholeIsNotOpened) {
  std::string longList;
  while (longList.size() <= config::kReadBound) longList += "15\r\n";
  struct Case {
    std::string bytes, why;
  } cases[] = {
      {longList, " is longer than 4096 bytes, which is more than the editor reads"},
      {std::string(1 << 20, '7'),
       " is longer than 4096 bytes, which is more than the editor reads"},
      {std::string("1\r\n2\0"
                   "5\r\n3\r\n",
                   11),
       " holds a NUL character, which the editor cannot show"},
  };
  for (const Case& c : cases) {
    for (const auto& [file, caption] : {std::pair{"Minutes.txt", "Minutes Editor"},
                                        std::pair{"ASeconds.txt", "Alert Seconds Editor"}}) {
      SCOPED_TRACE(std::string(file) + c.why);
      dir.WriteBytes(file, c.bytes);
      const auto before = dir.Snapshot();
      testing_support::MsgBoxRecorder boxes;
      EditorWatch watch(caption);
      // Opened from the menu, as the user opens them.
      if (std::string_view(file) == "Minutes.txt") {
        PickMenu(&frmMenu::mnuMinC);
        EXPECT_EQ(forms.loaded<frmMinE>(), nullptr);
      } else {
        PickMenu(&frmMenu::mnuSecC);
        EXPECT_EQ(forms.loaded<frmSecE>(), nullptr);
      }
      EXPECT_EQ(g_made.size(), 1u) << "loaded once";
      EXPECT_TRUE(g_shown.empty());
      EXPECT_EQ(boxes.texts,
                std::vector<std::string>{file + c.why +
                                         ". It was not opened, so that nothing of it is lost by a "
                                         "save."});
      EXPECT_EQ(dir.Snapshot(), before);
      EXPECT_FALSE(RepairShown());
      forms.Reset();
      dir.WriteDefaults();
    }
  }
}

}  // namespace
