// The program's end when its last way back closes: with real clicks on a window's close box, a
// balloon line and the chooser's buttons, a run that has nothing left on the screen, no icon and
// no countdown window unloads all of its windows; one that still has any of them runs on.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/Forms.h"
#include "countdown/Balloon.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "settings/frmFAQ.h"
#include "settings/frmSound.h"
#include "startup/frmLoad.h"
#include "startup/frmOops.h"
#include "startup/frmSplash.h"
#include "support/FormPicks.h"
#include "support/MouseInput.h"
#include "support/ProgramSandbox.h"
#include "support/RealMouse.h"
#include "support/TestSupport.h"
#include "tray/frmMenu.h"

namespace {

using testing_support::CentreOf;
using testing_support::MouseAt;
using testing_support::MouseButton;
using testing_support::Pick;
using testing_support::PickMenu;

// Lets the program run until the condition holds, or for at most ms.
bool RunUntil(const std::function<bool()>& done, DWORD ms = 3000) {
  const ULONGLONG end = GetTickCount64() + ms;
  while (!done() && GetTickCount64() < end) testing_support::PumpFor(10);
  return done();
}

// A left click as a user makes it, at a place where the window under test shows on top.
void ClickAt(POINT p, HWND expected) {
  ASSERT_EQ(GetAncestor(WindowFromPoint(p), GA_ROOT), GetAncestor(expected, GA_ROOT))
      << "something else lies over the place";
  MouseAt(p);
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  MouseButton(MOUSEEVENTF_LEFTUP);
}

// The middle of a window's close box on the screen, as the window itself hit-tests it.
POINT CloseBoxOf(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  RECT box = {r.right, r.bottom, r.left, r.top};
  for (LONG y = r.top; y < r.top + 40 && y < r.bottom; ++y) {
    for (LONG x = r.right - 1; x > r.right - 60 && x > r.left; --x) {
      if (SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(x, y)) != HTCLOSE) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
    }
  }
  return CentreOf(box);
}

void CloseByItsBox(toolkit::Form& form) { ClickAt(CloseBoxOf(form.Hwnd()), form.Hwnd()); }

// Where a user drags a window that opened over the chooser in the middle of the screen: to the
// right edge, clear of it.
void MoveAside(toolkit::Form& form) {
  RECT r;
  GetWindowRect(form.Hwnd(), &r);
  SetWindowPos(form.Hwnd(), nullptr, GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left), 0, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

class LastWindow : public ::testing::Test {
 public:
  void SetUp() override {
    dir.WriteDefaults();
    clock.SetTime(10, 7, 30);
  }

  // A run as the program makes it, the start-up check off: the chooser opens at once.
  frmStart& Run() {
    dir.WriteBytes("verify.cfg", "\r\n");
    forms.StartupWindow();
    return forms.get<frmStart>();
  }
  // A run whose countdown of 15 minutes goes on while the chooser is back ("Change Time").
  frmStart& RunAndChangeTime() {
    frmStart& chooser = Run();
    Pick(chooser.Combo1, "15");
    PickMenu(&frmMenu::mnuChangeTime);
    return chooser;
  }
  // The chooser's Cancel, clicked: the chooser and the countdown window go with it.
  static void CancelIn(frmStart& chooser) {
    ClickAt(CentreOf(chooser.Cancel.Hwnd()), chooser.Hwnd());
    ASSERT_TRUE(RunUntil([] { return forms.loaded<frmStart>() == nullptr; }));
    ASSERT_EQ(forms.loaded<frmTimer>(), nullptr);
  }

  testing_support::ScratchConfigDir dir;
  testing_support::FakeClock clock;
  testing_support::MsgBoxRecorder boxes;
  testing_support::ProgramSandbox program;
};

// Cancel while the FAQ shows keeps the program, as the FAQ is a way back; closing the FAQ then
// leaves nothing, and the program ends. The sound chooser read by the countdown, loaded but never
// shown, is no way back.
TEST_F(LastWindow, ClosingTheFaqLeftAfterCancelEndsTheProgram) {
  frmStart& chooser = RunAndChangeTime();
  PickMenu(&frmMenu::mnuFAQ);
  forms.get<frmSound>();
  frmFAQ& faq = forms.get<frmFAQ>();
  ASSERT_TRUE(faq.Visible());
  MoveAside(faq);
  CancelIn(chooser);
  ASSERT_TRUE(faq.Visible());
  ASSERT_NE(forms.loaded<frmLoad>(), nullptr) << "the program runs on while the FAQ shows";

  CloseByItsBox(faq);
  EXPECT_TRUE(RunUntil([] { return !forms.AnyLoaded(); })) << "every window unloaded";
  EXPECT_EQ(forms.loaded<frmSound>(), nullptr);
  EXPECT_TRUE(boxes.texts.empty());
}

// The balloon closes too, at a click on one of its lines: the last window all the same.
TEST_F(LastWindow, TheBalloonClosedByAClickAfterCancelEndsTheProgram) {
  frmStart& chooser = RunAndChangeTime();
  Balloon& balloon = forms.get<Balloon>();
  balloon.Show();
  CancelIn(chooser);
  ASSERT_TRUE(balloon.Visible());
  ASSERT_NE(forms.loaded<frmLoad>(), nullptr);

  ClickAt(CentreOf(balloon.Label1.Hwnd()), balloon.Hwnd());
  EXPECT_TRUE(RunUntil([] { return !forms.AnyLoaded(); })) << "every window unloaded";
}

// A window that closes while a way back is left ends nothing: the chooser on the screen, the
// countdown window hidden with its icon in the notification area, or another window still open
// after Cancel. That last one, closed in its turn, then ends the program.
TEST_F(LastWindow, AWindowClosedWhileAWayBackIsLeftEndsNothing) {
  struct Case {
    const char* name;
    std::function<void(LastWindow&)> arrange;
    std::function<bool()> wayBackStands;
  } cases[] = {
      {"the chooser shows", [](LastWindow& t) { t.Run(); },
       [] { return forms.loaded<frmStart>() && forms.loaded<frmStart>()->Visible(); }},
      {"counting with the window in the notification area",
       [](LastWindow& t) {
         Pick(t.Run().Combo1, "15");
         PickMenu(&frmMenu::mnuTray);
       },
       [] { return forms.loaded<frmTimer>() && !forms.loaded<frmTimer>()->Visible(); }},
      {"the sound chooser still open after Cancel",
       [](LastWindow& t) {
         frmStart& chooser = t.RunAndChangeTime();
         PickMenu(&frmMenu::mnuChangeSound);
         MoveAside(forms.get<frmSound>());
         CancelIn(chooser);
       },
       [] { return forms.loaded<frmSound>() && forms.loaded<frmSound>()->Visible(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange(*this);
    PickMenu(&frmMenu::mnuFAQ);
    frmFAQ& faq = forms.get<frmFAQ>();
    ASSERT_TRUE(faq.Visible());

    CloseByItsBox(faq);
    ASSERT_TRUE(RunUntil([] { return forms.loaded<frmFAQ>() == nullptr; })) << "the FAQ closed";
    testing_support::PumpFor(100);
    EXPECT_TRUE(c.wayBackStands());
    EXPECT_NE(forms.loaded<frmLoad>(), nullptr) << "the program runs on";
    forms.Reset();
    forms.Collect();
  }

  // The sound chooser, the way back that was left in the last case, closes by its own Cancel.
  frmStart& chooser = RunAndChangeTime();
  PickMenu(&frmMenu::mnuChangeSound);
  frmSound& sound = forms.get<frmSound>();
  MoveAside(sound);
  CancelIn(chooser);
  ClickAt(CentreOf(sound.Cancel.Hwnd()), sound.Hwnd());
  EXPECT_TRUE(RunUntil([] { return !forms.AnyLoaded(); })) << "every window unloaded";
}

// A start through the splash, whose check finds the time frames unwritable (a folder has taken
// their file's name): the chooser's load calls for the repair, and the hand-over closes the
// repair window while nothing is on the screen yet. The start ends at the chooser all the same.
TEST_F(LastWindow, AStartThroughTheSplashAndARepairEndsAtTheChooser) {
  dir.WriteBytes("verify.cfg", "1\r\n");
  dir.Delete("Minutes.txt");
  CreateDirectoryA((dir.Path() + "Minutes.txt").c_str(), nullptr);
  forms.StartupWindow();
  ASSERT_NE(forms.loaded<frmSplash>(), nullptr);

  ASSERT_TRUE(RunUntil(
      [] {
        const frmSplash* splash = forms.loaded<frmSplash>();
        const frmStart* chooser = forms.loaded<frmStart>();
        return chooser && chooser->Visible() && splash && !splash->Visible() &&
               !splash->Timer1.Enabled() && !splash->Timer2.Enabled();
      },
      5000));
  testing_support::PumpFor(300);
  EXPECT_NE(forms.loaded<frmLoad>(), nullptr);
  ASSERT_NE(forms.loaded<frmStart>(), nullptr);
  EXPECT_TRUE(forms.loaded<frmStart>()->Visible());
  // The time frames were missing when the chooser loaded, and the repair window has gone.
  EXPECT_EQ(forms.loaded<frmStart>()->Combo1.ListCount(), 0);
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
  RemoveDirectoryA((dir.Path() + "Minutes.txt").c_str());
}

}  // namespace
