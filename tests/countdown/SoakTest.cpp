// A long run in simulated time: the tick driven through the clock over 100,000 seconds with an
// alert at every frame's end, and the alerts' steps woken at each simulated second. Nothing may
// grow: memory, GDI objects, USER objects.
#include <windows.h>

#include <psapi.h>

#include <gtest/gtest.h>

#include "app/Forms.h"
#include "countdown/Balloon.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "support/ProgramSandbox.h"
#include "support/TestSupport.h"
#include "toolkit/Events.h"

namespace {

using testing_support::FakeClock;
using testing_support::ProgramSandbox;
using testing_support::ScratchConfigDir;

struct Usage {
  DWORD gdi, user;
  SIZE_T memory;
};

Usage Measure() {
  PROCESS_MEMORY_COUNTERS pmc = {};
  pmc.cb = sizeof pmc;
  GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc);
  return {GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
          GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), pmc.PagefileUsage};
}

void AddSecond(SYSTEMTIME& t) {
  FILETIME ft;
  SystemTimeToFileTime(&t, &ft);
  ULARGE_INTEGER u{{ft.dwLowDateTime, ft.dwHighDateTime}};
  u.QuadPart += 10'000'000ULL;
  ft = {u.LowPart, u.HighPart};
  FileTimeToSystemTime(&ft, &t);
}

TEST(Soak, AHundredThousandSecondsOfAlertsLeaveNothingBehind) {
  ScratchConfigDir dir;
  dir.WriteDefaults();
  FakeClock clock;
  clock.SetTime(10, 0, 0);
  int sounds = 0;
  // The sounds counted; the shell is the real one.
  ProgramSandbox program(
      {.sound = [&](const std::string&, unsigned) { ++sounds; }, .shell = nullptr});

  frmStart& chooser = forms.get<frmStart>();
  chooser.Combo1.SetText("1");
  frmTimer& timer = forms.get<frmTimer>();
  timer.Text3 = "1 Minute Timer";
  timer.Text1 = "05 Second Alert!";
  AlertSeconds = "05";
  timer.cmdStopTimer();
  timer.cmdStartTimer();

  int due = 0;  // seconds at which the display reads 00:05
  auto run = [&](int seconds) {
    for (int s = 0; s < seconds; ++s) {
      AddSecond(clock.now);
      if (clock.now.wSecond == 55) ++due;
      SendMessageA(timer.Hwnd(), WM_TIMER, timer.tmrDisplayTime.Id(), 0);
      clock.Advance(1000);
      SendMessageA(timer.Hwnd(), WM_TIMER, timer.tmrAlerts.Id(), 0);
      // The balloon closes itself 4.5 s after its load; here time is simulated, so close it
      // when the frame's last seconds have passed, as its timer would have.
      if (clock.now.wSecond == 0) forms.unload<Balloon>();
      // What the message loop does between expiries, and at its top.
      toolkit::DoEvents();
      forms.Collect();
    }
  };
  run(1'000);  // first loads, brushes, fonts: the steady state
  const int alertsBefore = sounds;
  const int dueBefore = due;
  const Usage before = Measure();
  run(100'000);
  const Usage after = Measure();

  // One alert each frame, none missed or doubled.
  EXPECT_EQ(sounds - alertsBefore, due - dueBefore);
  EXPECT_GE(due - dueBefore, 1666);
  EXPECT_EQ(after.gdi, before.gdi);
  EXPECT_EQ(after.user, before.user);
  EXPECT_LT(after.memory, before.memory + 1024 * 1024) << "memory grew";
  EXPECT_EQ(timer.lblCountDown.Caption().size(), 5u);
}

}  // namespace
