// The splash window: its load, the check-and-create routine running nested in the bar's
// animation while the bar stands, the hand-over to the chooser (closing a repair that its loads
// called for), an unload during the animation, and steps across a wrap of the millisecond clock.
#include <gtest/gtest.h>
#include <windows.h>
#include <mmsystem.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Forms.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "startup/SplashArt.h"
#include "startup/frmOops.h"
#include "startup/frmSplash.h"
#include "support/Screen.h"
#include "support/TestSupport.h"
#include "toolkit/Twips.h"

namespace {

using testing_support::FakeClock;
using testing_support::PicturePixel;
using testing_support::ScratchConfigDir;

constexpr COLORREF kGreen = 502555;    // "50,255,5"
constexpr COLORREF kYellow = 2550255;  // "255,0,255"
constexpr char kDesignStatus[] = "Creating and checking directory pathes and files";

// What the bar showed as one of the routine's waits began.
struct WaitSeen {
  DWORD ms;
  int value;
  std::string caption;
  COLORREF color;
};

// Real time for the bar's steps and the timers, so that Timer2 falls due inside the animation
// as it does in use; the routine's waits take no time and each is written down with the bar.
class SplashClock : public toolkit::Clock {
 public:
  SplashClock() { toolkit::SetClock(this); }
  ~SplashClock() override { toolkit::SetClock(nullptr); }

  SYSTEMTIME LocalNow() override {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return t;
  }
  DWORD Milliseconds() override { return timeGetTime(); }
  uint64_t MonotonicMs() override { return GetTickCount64() + skipped_; }
  void WaitStarting(DWORD ms) override {
    skipped_ += ms;
    if (frmSplash* s = forms.loaded<frmSplash>()) {
      waits.push_back({ms, s->ccrpProgressBar.Value(), s->ccrpProgressBar.Caption(),
                       s->ccrpProgressBar.ForeColor()});
    } else {
      waits.push_back({ms, -1, "<no splash>", CLR_INVALID});
    }
    if (onWait) onWait(waits.size());
  }

  std::vector<WaitSeen> waits;
  std::function<void(size_t)> onWait;

 private:
  uint64_t skipped_ = 0;
};

// A millisecond clock that moves on by a step at every read, so the bar's busy waits end in a
// few reads; each read is written down with the bar's value at the time.
class SteppingClock : public FakeClock {
 public:
  struct Read {
    int value;
    DWORD millis;
  };
  DWORD Milliseconds() override {
    millis += step;
    frmSplash* s = forms.loaded<frmSplash>();
    reads.push_back({s ? s->ccrpProgressBar.Value() : -1, millis});
    if (onRead) onRead(reads.size());
    return millis;
  }
  DWORD step = 1;
  std::vector<Read> reads;
  std::function<void(size_t)> onRead;
};

// Windows of the program made and shown while the hook is in, in order.
std::vector<std::pair<std::string, HWND>> g_events;
LRESULT CALLBACK WatchCreates(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_CREATEWND) {
    const auto* cs = reinterpret_cast<const CBT_CREATEWNDA*>(lp)->lpcs;
    if (!(cs->style & WS_CHILD) && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
      g_events.emplace_back(std::string("create ") + cs->lpszName, reinterpret_cast<HWND>(wp));
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}
LRESULT CALLBACK WatchShows(int code, WPARAM wp, LPARAM lp) {
  const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (code == HC_ACTION && msg->message == WM_SHOWWINDOW && msg->wParam) {
    g_events.emplace_back("show", msg->hwnd);
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}
class WindowWatch {
 public:
  WindowWatch() {
    g_events.clear();
    cbt_ = SetWindowsHookExA(WH_CBT, &WatchCreates, nullptr, GetCurrentThreadId());
    calls_ = SetWindowsHookExA(WH_CALLWNDPROC, &WatchShows, nullptr, GetCurrentThreadId());
  }
  ~WindowWatch() {
    UnhookWindowsHookEx(cbt_);
    UnhookWindowsHookEx(calls_);
  }
  // Where the first event of that name and window stands in the list; -1 when it never came.
  static int IndexOf(const std::string& what, HWND h = nullptr) {
    for (size_t i = 0; i < g_events.size(); ++i) {
      if (g_events[i].first == what && (!h || g_events[i].second == h)) return static_cast<int>(i);
    }
    return -1;
  }

 private:
  HHOOK cbt_;
  HHOOK calls_;
};

class Splash : public ::testing::Test {
 protected:
  void SetUp() override { dir.WriteDefaults(); }
  void TearDown() override { forms.Reset(); }

  // Shows the splash window as the start-up window does, and lets the program run until the
  // chooser shows or the splash window is gone.
  frmSplash& ShowAndRun() {
    frmSplash& s = forms.get<frmSplash>();
    s.Show();
    const ULONGLONG end = GetTickCount64() + 8000;
    while (GetTickCount64() < end) {
      testing_support::PumpFor(20);
      frmStart* chooser = forms.loaded<frmStart>();
      if ((chooser && chooser->Visible()) || !forms.loaded<frmSplash>()) break;
    }
    testing_support::PumpFor(50);
    return s;
  }

  ScratchConfigDir dir;
};

int PictureWidth(HBITMAP b) {
  BITMAP bm = {};
  return GetObjectA(b, sizeof bm, &bm) ? bm.bmWidth : 0;
}
int PictureHeight(HBITMAP b) {
  BITMAP bm = {};
  return GetObjectA(b, sizeof bm, &bm) ? bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight : 0;
}

TEST_F(Splash, LoadsCentredOnTopOverItsPictureWithTheBarReadyAndBothTimersCounting) {
  frmSplash& s = forms.get<frmSplash>();
  s.Show();
  ASSERT_TRUE(s.Visible());

  char title[64] = {};
  GetWindowTextA(s.Hwnd(), title, sizeof title);
  EXPECT_STREQ(title, "Keldmark Splash");
  RECT client, window;
  GetClientRect(s.Hwnd(), &client);
  GetWindowRect(s.Hwnd(), &window);
  EXPECT_EQ(client.right, toolkit::ToPixelsX(4560));
  EXPECT_EQ(client.bottom, toolkit::ToPixelsY(4455));
  EXPECT_EQ(window.right - window.left, client.right) << "no border, no title bar";
  EXPECT_EQ(window.left, (GetSystemMetrics(SM_CXSCREEN) - client.right) / 2);
  EXPECT_EQ(window.top, (GetSystemMetrics(SM_CYSCREEN) - client.bottom) / 2);
  const LONG exStyle = GetWindowLongA(s.Hwnd(), GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW) << "not in the taskbar";
  EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);

  // The background fills the window; the bar lies on it, above it.
  HBITMAP background = s.Picture3.Picture();
  EXPECT_EQ(PictureWidth(background), client.right);
  EXPECT_EQ(PictureHeight(background), client.bottom);
  POINT inBar = {toolkit::ToPixelsX(120) + 5, toolkit::ToPixelsY(2775) + 5};
  EXPECT_EQ(ChildWindowFromPointEx(s.Hwnd(), inBar, CWP_SKIPINVISIBLE), s.ccrpProgressBar.Hwnd());

  // The bar: not stepped yet, graphical, green, with the status line's design text.
  toolkit::ProgressBar& bar = s.ccrpProgressBar;
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(s.chkGraphical.Value(), 1);
  EXPECT_TRUE(bar.Graphical());
  EXPECT_EQ(bar.ForeColor(), kGreen);
  EXPECT_EQ(bar.TrackPicture(), s.Picture2.Picture());
  EXPECT_EQ(bar.FillPicture(), s.Picture1.Picture());
  EXPECT_EQ(s.Text1(), kDesignStatus);
  EXPECT_EQ(bar.Caption(), kDesignStatus);

  // The two bar pictures: 290 x 15, grey and slate.
  for (HBITMAP p : {bar.TrackPicture(), bar.FillPicture()}) {
    EXPECT_EQ(PictureWidth(p), startup::kBarPictureWidth);
    EXPECT_EQ(PictureHeight(p), startup::kBarPictureHeight);
  }
  const COLORREF grey = PicturePixel(bar.TrackPicture(), 100, 7);
  EXPECT_TRUE(GetRValue(grey) == GetGValue(grey) && GetGValue(grey) == GetBValue(grey));
  const COLORREF slate = PicturePixel(bar.FillPicture(), 100, 7);
  EXPECT_GT(GetBValue(slate), GetRValue(slate) + 20) << "blue-grey";
  EXPECT_NE(grey, slate);

  EXPECT_TRUE(s.Timer1.Enabled());
  EXPECT_EQ(s.Timer1.Interval(), 500);
  EXPECT_TRUE(s.Timer2.Enabled());
  EXPECT_EQ(s.Timer2.Interval(), 700);

  // Every change of the status line goes to the caption, the empty text too.
  s.SetText1("Creating \\Timer");
  EXPECT_EQ(bar.Caption(), "Creating \\Timer");
  s.SetText1("");
  EXPECT_EQ(bar.Caption(), "");
}

TEST_F(Splash, WithTheCheckSwitchedOffItsLoadOpensTheChooserAndClosesAgain) {
  dir.WriteBytes("verify.cfg", "\r\n");
  SplashClock clock;
  forms.get<frmSplash>();
  EXPECT_EQ(forms.loaded<frmSplash>(), nullptr);
  frmStart* chooser = forms.loaded<frmStart>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->Visible());

  // Its timers went with it: past both of their times, no routine ran and no bar came back.
  testing_support::PumpFor(900);
  EXPECT_TRUE(clock.waits.empty());
  EXPECT_EQ(forms.loaded<frmSplash>(), nullptr);
}

TEST_F(Splash, TheRoutineRunsInsideTheAnimationWhileTheBarStandsThenTheChooserOpens) {
  SplashClock clock;
  frmSplash& s = ShowAndRun();

  // Everything is present: the routine's nineteen waits, all at one value of the bar, in the
  // first part of its way, with their statuses and colours on it.
  ASSERT_EQ(clock.waits.size(), 19u);
  const int stood = clock.waits.front().value;
  EXPECT_GE(stood, 1);
  EXPECT_LT(stood, 100);
  const std::vector<std::string> present = {
      "\\TimeFont.txt Exsists",  "\\TimeBack.txt Exsists",  "\\TimeNFont.txt Exsists",
      "\\TimeNBack.txt Exsists", "\\ontop.cfg Exsists",     "\\sound.cfg Exsists",
      "\\balloon.cfg Exsists",   "\\alertTime.txt Exsists", "\\Sound.txt Exsists",
      "\\TimerL.txt Exsists",    "\\TimerT.txt Exsists",    "\\BalloonL.txt Exsists",
      "\\BalloonT.txt Exsists",  "\\Minutes.txt Exsists",   "\\ASeconds Exsists",
      "\\ASeconds Exsists"};
  std::vector<std::string> captions;
  for (const WaitSeen& w : clock.waits) {
    EXPECT_EQ(w.value, stood) << w.caption;
    captions.push_back(w.caption);
  }
  EXPECT_EQ(captions.front(), "importing \\verify.cfg");
  EXPECT_EQ(std::vector<std::string>(captions.begin() + 1, captions.begin() + 17), present);
  EXPECT_EQ(captions[17], "Evrything is OK!");
  EXPECT_EQ(captions[18], "Loading Timer");
  EXPECT_EQ(clock.waits[0].color, kYellow);
  EXPECT_EQ(clock.waits[16].color, kYellow);
  EXPECT_EQ(clock.waits[17].color, kGreen);

  // Then the bar ran on to full, and the splash window handed over.
  EXPECT_EQ(s.ccrpProgressBar.Value(), 100);
  EXPECT_EQ(s.ccrpProgressBar.Caption(), "");
  EXPECT_EQ(s.ccrpProgressBar.ForeColor(), kGreen);
  ASSERT_EQ(forms.loaded<frmSplash>(), &s) << "hidden, but loaded";
  EXPECT_FALSE(s.Visible());
  EXPECT_FALSE(s.Timer1.Enabled());
  EXPECT_FALSE(s.Timer2.Enabled());
  ASSERT_NE(forms.loaded<frmStart>(), nullptr);
  EXPECT_TRUE(forms.loaded<frmStart>()->Visible());
  ASSERT_NE(forms.loaded<frmTimer>(), nullptr);
  EXPECT_FALSE(forms.loaded<frmTimer>()->Visible());

  // Nothing runs twice, however long the program goes on.
  testing_support::PumpFor(300);
  EXPECT_EQ(clock.waits.size(), 19u);
}

TEST_F(Splash, AnUnloadDuringTheRoutineEndsItAndTheAnimationWithNoHandOver) {
  SplashClock clock;
  clock.onWait = [](size_t n) {
    if (n == 3) PostMessageA(forms.loaded<frmSplash>()->Hwnd(), WM_CLOSE, 0, 0);
  };
  frmSplash& s = ShowAndRun();
  testing_support::PumpFor(300);

  EXPECT_EQ(clock.waits.size(), 3u) << "the routine touches nothing after its window went";
  EXPECT_TRUE(s.SplashUnloading);
  EXPECT_LT(s.ccrpProgressBar.Value(), 100);
  EXPECT_EQ(forms.loaded<frmSplash>(), nullptr) << "and nothing loads it anew";
  EXPECT_EQ(forms.loaded<frmStart>(), nullptr) << "no hand-over";
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
}

TEST_F(Splash, AnUnloadBetweenStepsStopsTheAnimationAtThatStep) {
  frmSplash& s = forms.get<frmSplash>();
  s.Show();
  s.Timer1.SetEnabled(false);
  s.Timer2.SetEnabled(false);
  SteppingClock clock;
  // During step 30's busy wait; its event pass takes the close.
  bool posted = false;
  clock.onRead = [&](size_t) {
    if (!posted && clock.reads.back().value == 30) {
      posted = true;
      PostMessageA(s.Hwnd(), WM_CLOSE, 0, 0);
    }
  };
  s.cmdTest();

  EXPECT_TRUE(s.SplashUnloading);
  EXPECT_EQ(s.ccrpProgressBar.Value(), 30) << "no further step";
  EXPECT_EQ(clock.reads.back().value, 30);
  EXPECT_EQ(forms.loaded<frmSplash>(), nullptr);
  EXPECT_EQ(forms.loaded<frmStart>(), nullptr) << "no hand-over test, no hand-over";
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
}

struct HandOverCase {
  const char* name;
  const char* missingFile;  // a file whose absence makes a load call for the repair
  bool chooserShownBefore;
  bool countdownShownBefore;
  bool handsOver;
};

void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.name; }

class HandOver : public Splash, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOver, LoadsTheChooserAndTheCountdownWindowUnseenThenShowsTheChooser) {
  const HandOverCase& c = GetParam();
  if (c.missingFile) dir.Delete(c.missingFile);
  frmSplash& s = forms.get<frmSplash>();
  s.Show();
  s.Timer1.SetEnabled(false);
  s.Timer2.SetEnabled(false);
  if (c.chooserShownBefore) forms.get<frmStart>().Show();
  if (c.countdownShownBefore) forms.get<frmTimer>().Show();

  SteppingClock clock;
  {
    WindowWatch watch;
    s.cmdTest();
  }

  EXPECT_EQ(s.ccrpProgressBar.Value(), 100);
  ASSERT_EQ(forms.loaded<frmSplash>(), &s);
  frmStart* chooser = forms.loaded<frmStart>();
  frmTimer* countdown = forms.loaded<frmTimer>();
  ASSERT_NE(chooser, nullptr) << "the test reads the chooser in every case";
  if (!c.handsOver) {
    EXPECT_TRUE(s.Visible()) << "a visible window means no hand-over";
    EXPECT_EQ(chooser->Visible(), c.chooserShownBefore);
    if (c.chooserShownBefore && !c.countdownShownBefore) {
      EXPECT_EQ(countdown, nullptr) << "the countdown window is read only when needed";
    }
    return;
  }

  EXPECT_FALSE(s.Visible());
  EXPECT_TRUE(chooser->Visible());
  ASSERT_NE(countdown, nullptr);
  EXPECT_FALSE(countdown->Visible());
  // Both loads came first, then the chooser's show.
  const int shown = WindowWatch::IndexOf("show", chooser->Hwnd());
  EXPECT_GE(shown, 0);
  EXPECT_LT(WindowWatch::IndexOf("create Keldmark", chooser->Hwnd()), shown);
  EXPECT_LT(WindowWatch::IndexOf("create Keldmark", countdown->Hwnd()), shown);
  EXPECT_GE(WindowWatch::IndexOf("create Keldmark", countdown->Hwnd()), 0);
  // A repair that a load called for is closed before it ever runs.
  const int repair = WindowWatch::IndexOf("create oops what happend");
  EXPECT_EQ(repair >= 0, c.missingFile != nullptr);
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Splash, HandOver,
    ::testing::Values(HandOverCase{"CompleteConfiguration", nullptr, false, false, true},
                      HandOverCase{"CountdownWindowCallsForRepair", "ontop.cfg", false, false,
                                   true},
                      HandOverCase{"ChooserCallsForRepair", "Minutes.txt", false, false, true},
                      HandOverCase{"ChooserAlreadyShown", nullptr, true, false, false},
                      HandOverCase{"CountdownWindowShown", nullptr, false, true, false}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(Splash, EveryStepLastsEightMillisecondsAcrossAWrapOfTheClock) {
  frmSplash& s = forms.get<frmSplash>();
  s.Show();
  s.Timer1.SetEnabled(false);
  s.Timer2.SetEnabled(false);
  SteppingClock clock;
  clock.millis = 0xFFFFFFFFu - 20;  // wraps in the third step
  s.cmdTest();

  // Each step's reads, from its first to its last: at least 8 ms apart, modulo 2^32.
  bool wrapped = false;
  int expected = 1;
  size_t i = 0;
  while (i < clock.reads.size()) {
    const int value = clock.reads[i].value;
    if (value != expected) break;
    const DWORD first = clock.reads[i].millis;
    size_t j = i;
    while (j + 1 < clock.reads.size() && clock.reads[j + 1].value == value) {
      ++j;
      if (clock.reads[j].millis < clock.reads[j - 1].millis) wrapped = true;
    }
    const DWORD span = clock.reads[j].millis - first;
    EXPECT_GE(span, 8u) << "step " << value;
    EXPECT_LE(span, 9u) << "step " << value << " overran";
    i = j + 1;
    ++expected;
  }
  EXPECT_TRUE(wrapped);
  EXPECT_EQ(expected, 101) << "all hundred steps, in order";
  EXPECT_EQ(s.ccrpProgressBar.Value(), 100);
}

}  // namespace
