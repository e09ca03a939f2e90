// The reference-time window: the picker's stored value at every load, its range and format, and
// the Ok that restarts the countdown with the picked value.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "app/Forms.h"
#include "countdown/frmReference.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "support/ProgramSandbox.h"
#include "support/TestSupport.h"
#include "toolkit/Twips.h"

namespace {

using testing_support::Stamp;

// The date and the time to the second; the day of the week and milliseconds do not count.
std::string Text(const SYSTEMTIME& st) {
  char s[32];
  snprintf(s, sizeof s, "%04u-%02u-%02u %02u:%02u:%02u", st.wYear, st.wMonth, st.wDay, st.wHour,
           st.wMinute, st.wSecond);
  return s;
}
std::string Text(const std::optional<SYSTEMTIME>& st) { return st ? Text(*st) : "<none>"; }

// What the picker itself holds, asked the way any program would.
std::string PickerHolds(const frmReference& r) {
  SYSTEMTIME st{};
  if (SendMessageA(r.DTPicker1.Hwnd(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)) !=
      GDT_VALID) {
    return "<not valid>";
  }
  return Text(st);
}

// A pick: the picker now holds the value, as after the user's edit.
void Pick(frmReference& r, const SYSTEMTIME& st) {
  SendMessageA(r.DTPicker1.Hwnd(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
}

void ClickOk(frmReference& r) { SendMessageA(r.Command4.Hwnd(), BM_CLICK, 0, 0); }

class ReferenceTime : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteDefaults();
    AlertSeconds = "20";
    clock.now = Stamp(2024, 1, 1, 10, 0, 0);
  }
  // "Refresh Time" and the chooser's start restart this way.
  void Restart() {
    frmTimer& t = forms.get<frmTimer>();
    t.cmdStopTimer();
    t.cmdStartTimer();
  }
  std::string Shown() {
    frmTimer& t = forms.get<frmTimer>();
    SendMessageA(t.Hwnd(), WM_TIMER, t.tmrDisplayTime.Id(), 0);
    return t.lblCountDown.Caption();
  }

  testing_support::ScratchConfigDir dir;
  testing_support::FakeClock clock;
  // The real sound and shell.
  testing_support::ProgramSandbox program{{.sound = nullptr, .shell = nullptr}};
};

TEST_F(ReferenceTime, AFixedToolWindowCentredOnTheScreen) {
  frmReference& r = forms.get<frmReference>();
  r.Show();
  EXPECT_EQ(r.Caption(), "Reference Time");
  const LONG style = GetWindowLongA(r.Hwnd(), GWL_STYLE);
  const LONG ex = GetWindowLongA(r.Hwnd(), GWL_EXSTYLE);
  EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(style & WS_SYSMENU);  // the close box
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  RECT client, window;
  GetClientRect(r.Hwnd(), &client);
  GetWindowRect(r.Hwnd(), &window);
  // The picker is as wide as its whole text needs, at least its design width of 1335 twips, with
  // 75 twips of the window on either side and the Ok centred under it; the height is the
  // design's.
  RECT picker, ok;
  GetWindowRect(r.DTPicker1.Hwnd(), &picker);
  GetWindowRect(r.Command4.Hwnd(), &ok);
  MapWindowPoints(nullptr, r.Hwnd(), reinterpret_cast<POINT*>(&picker), 2);
  MapWindowPoints(nullptr, r.Hwnd(), reinterpret_cast<POINT*>(&ok), 2);
  EXPECT_GE(picker.right - picker.left, toolkit::ToPixelsX(1335));
  EXPECT_EQ(picker.left, toolkit::ToPixelsX(75));
  EXPECT_EQ(picker.top, toolkit::ToPixelsY(120));
  EXPECT_EQ(picker.bottom - picker.top, toolkit::ToPixelsY(300));
  EXPECT_EQ(client.right - picker.right, picker.left);
  EXPECT_NEAR(ok.left + ok.right, client.right, 1);
  EXPECT_EQ(ok.top, toolkit::ToPixelsY(480));
  EXPECT_EQ(client.bottom, toolkit::ToPixelsY(810));
  const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_NEAR(window.left + window.right, cx, 1);
  EXPECT_NEAR(window.top + window.bottom, cy, 1);
  EXPECT_EQ(r.BackColor(), 0x00C0C0C0u);

  char cls[64] = {};
  GetClassNameA(r.DTPicker1.Hwnd(), cls, sizeof cls);
  EXPECT_STREQ(cls, DATETIMEPICK_CLASSA);
  SYSTEMTIME range[2] = {};
  EXPECT_EQ(SendMessageA(r.DTPicker1.Hwnd(), DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)),
            GDTR_MIN | GDTR_MAX);
  EXPECT_EQ(Text(range[0]).substr(0, 10), "1601-01-01");
  EXPECT_EQ(Text(range[1]).substr(0, 10), "9999-12-31");

  // Shown to the second, so that the time can be edited too.
  char shown[64] = {};
  GetWindowTextA(r.DTPicker1.Hwnd(), shown, sizeof shown);
  EXPECT_STREQ(shown, "2003-09-13 00:00:00");

  EXPECT_EQ(r.Command4.Caption(), "Ok");
  EXPECT_TRUE(r.Command4.Graphical());
  EXPECT_EQ(r.Command4.BackColor(), 0x00FFFFFFu);
}

TEST_F(ReferenceTime, EveryLoadStartsFromTheStoredValue) {
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    frmReference& r = forms.get<frmReference>();
    EXPECT_EQ(PickerHolds(r), "2003-09-13 00:00:00");
    EXPECT_EQ(Text(r.DTPicker1.Value()), "2003-09-13 00:00:00");
    // Values are picked and read to the second. (Some pickers refuse the very ends of the
    // range; the countdown's arithmetic takes them all.)
    for (const SYSTEMTIME& st : {Stamp(1800, 1, 1, 0, 0, 1), Stamp(9999, 12, 30, 23, 59, 59),
                                 Stamp(2024, 2, 29, 7, 8, 9)}) {
      Pick(r, st);
      EXPECT_EQ(Text(r.DTPicker1.Value()), Text(st));
    }
    // Closed with the close box: the pick is dropped.
    SendMessageA(r.Hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(forms.loaded<frmReference>(), nullptr);
  }
}

TEST_F(ReferenceTime, OkRestartsWithThePickAndALaterRestartIsBackAtTheStoredValue) {
  forms.get<frmStart>().Combo1.SetText("15");
  Restart();
  EXPECT_EQ(Shown(), "15:00");

  frmReference& r = forms.get<frmReference>();
  r.Show();
  Pick(r, Stamp(2024, 1, 1, 10, 1, 40));
  // While the window is open every restart takes what it shows.
  Restart();
  EXPECT_EQ(Shown(), "01:40");
  Pick(r, Stamp(2024, 1, 1, 10, 2, 0));
  ClickOk(r);
  EXPECT_EQ(forms.loaded<frmReference>(), nullptr);
  frmTimer& t = forms.get<frmTimer>();
  EXPECT_EQ(Text(t.ReferenceTime), "2024-01-01 10:02:00");
  EXPECT_TRUE(t.tmrDisplayTime.Enabled());
  EXPECT_EQ(Shown(), "02:00");
  clock.now = Stamp(2024, 1, 1, 10, 0, 1);
  EXPECT_EQ(Shown(), "01:59");  // the tick never reads the picker again

  Restart();
  EXPECT_EQ(Text(t.ReferenceTime), "2003-09-13 00:00:00");
  EXPECT_EQ(Shown(), "14:59");
  ASSERT_NE(forms.loaded<frmReference>(), nullptr);  // loaded unseen by the restart
  EXPECT_FALSE(forms.loaded<frmReference>()->Visible());
}

TEST_F(ReferenceTime, OkBeforeAnyStartLeavesTheCountdownStoppedAndUnseen) {
  // The chooser still shows its placeholder, which gives a frame of 0 minutes.
  frmReference& r = forms.get<frmReference>();
  r.Show();
  Pick(r, Stamp(2024, 1, 1, 9, 0, 0));
  ClickOk(r);
  EXPECT_EQ(forms.loaded<frmReference>(), nullptr);
  frmTimer* t = forms.loaded<frmTimer>();
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->Visible());
  EXPECT_FALSE(t->tmrDisplayTime.Enabled());
  EXPECT_EQ(t->PeriodMinutes, 0);
  testing_support::PumpFor(300);
  EXPECT_EQ(t->lblCountDown.Caption(), "");
  // Picking a frame afterwards counts as usual.
  forms.get<frmStart>().Combo1.SetText("15");
  Restart();
  EXPECT_EQ(Shown(), "15:00");
}

TEST_F(ReferenceTime, APickerThatCannotBeReadLeavesTheCountdownStopped) {
  forms.get<frmStart>().Combo1.SetText("15");
  Restart();
  ASSERT_EQ(Shown(), "15:00");
  DestroyWindow(forms.get<frmReference>().DTPicker1.Hwnd());
  clock.now = Stamp(2024, 1, 1, 10, 0, 1);
  Restart();
  frmTimer& t = forms.get<frmTimer>();
  EXPECT_FALSE(t.tmrDisplayTime.Enabled());
  EXPECT_EQ(t.PeriodMinutes, 15);
  EXPECT_EQ(Shown(), "15:00");
}

}  // namespace
