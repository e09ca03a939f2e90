// The alert actions of the countdown window and the menu's flash test: their timelines on the
// test's clock, step by step as the window's alert timer wakes them, the "Disable" marks, the
// sound path they hand on, a new sequence cutting the one under way, and a window that goes
// while a step is still to come.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/CloseDowns.h"
#include "app/Forms.h"
#include "countdown/Balloon.h"
#include "countdown/Sound.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "settings/frmSound.h"
#include "support/TestSupport.h"
#include "tray/frmMenu.h"

namespace {

// The configured colours, written to the colour files; the alarm colours are fixed.
constexpr COLORREF kTimeFont = 255;
constexpr COLORREF kTimeBack = 16711680;
constexpr COLORREF kTimeNFont = 65280;
constexpr COLORREF kTimeNBack = 16777215;
constexpr COLORREF kAlarmBack = 0;
constexpr COLORREF kAlarmText = 8454143;

constexpr char kApology[] = "Im sorry you have not selected a time alert.";

// 'A' when both labels show the alarm colours, 'C' the configured ones, '?' anything else and
// '-' when the countdown window is not loaded.
char LabelColours() {
  frmTimer* t = forms.loaded<frmTimer>();
  if (!t) return '-';
  auto is = [t](COLORREF font, COLORREF back, COLORREF nfont, COLORREF nback) {
    return t->lblCountDown.ForeColor() == font && t->lblCountDown.BackColor() == back &&
           t->TimerTime.ForeColor() == nfont && t->TimerTime.BackColor() == nback;
  };
  if (is(kAlarmText, kAlarmBack, kAlarmText, kAlarmBack)) return 'A';
  if (is(kTimeFont, kTimeBack, kTimeNFont, kTimeNBack)) return 'C';
  return '?';
}

// 'n' no balloon, 'h' loaded and hidden, 's' shown.
char BalloonState() {
  Balloon* b = forms.loaded<Balloon>();
  return !b ? 'n' : b->Visible() ? 's' : 'h';
}

struct Played {
  std::string path;
  unsigned flags;
  char balloon;  // the balloon's state when the sound started
};

class Alerts : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteDefaults();
    dir.WriteBytes("Colors\\TimeFont.txt", std::to_string(kTimeFont) + "\r\n");
    dir.WriteBytes("Colors\\TimeBack.txt", std::to_string(kTimeBack) + "\r\n");
    dir.WriteBytes("Colors\\TimeNFont.txt", std::to_string(kTimeNFont) + "\r\n");
    dir.WriteBytes("Colors\\TimeNBack.txt", std::to_string(kTimeNBack) + "\r\n");
    dir.WriteBytes("Sound.txt", "D:\\Sounds\\gong.wav\r\n");
    countdown::SetSoundHandler([this](const std::string& path, unsigned flags) {
      played.push_back({path, flags, BalloonState()});
    });
    AlertSeconds = "20";
  }
  void TearDown() override {
    forms.Reset();
    countdown::SetSoundHandler(nullptr);
  }

  // The countdown window with its lines set, counting a 15-minute frame; nothing recorded. Only
  // the flash test asks whether it is on the screen.
  frmTimer& Started(bool onScreen) {
    forms.get<frmStart>().Combo1.SetText("15");
    frmTimer& t = forms.get<frmTimer>();
    t.Text3 = "15 Minute Timer";
    t.Text1 = "20 Second Alert!";
    t.cmdStopTimer();
    t.cmdStartTimer();
    if (onScreen) t.Show();
    Forget();
    return t;
  }
  // The tick at 20 seconds before the frame's end, which raises the alerts.
  void TickAtTheAlert(frmTimer& t) {
    clock.SetTime(10, 14, 40);
    SendMessageA(t.Hwnd(), WM_TIMER, t.tmrDisplayTime.Id(), 0);
    ASSERT_EQ(t.lblCountDown.Caption(), "00:20");
  }
  void Forget() {
    played.clear();
    boxes.texts.clear();
    boxes.titles.clear();
  }
  // The clock moves on by ms, then the alert timer's expiry arrives as the window system
  // delivers it (an expiry of a timer that is off does nothing).
  void Pass(DWORD ms) {
    clock.Advance(ms);
    if (frmTimer* t = forms.loaded<frmTimer>()) {
      SendMessageA(t->Hwnd(), WM_TIMER, t->tmrAlerts.Id(), 0);
    }
  }
  // The label colours after each of n steps of ms.
  std::string Colours(int n, DWORD ms = 200) {
    std::string seen;
    for (int i = 0; i < n; ++i) {
      Pass(ms);
      seen += LabelColours();
    }
    return seen;
  }
  // Nothing left to come: the alert timer is off.
  static bool Idle() {
    frmTimer* t = forms.loaded<frmTimer>();
    return !t || !t->tmrAlerts.Enabled();
  }

  testing_support::ScratchConfigDir dir;
  testing_support::FakeClock clock;
  testing_support::MsgBoxRecorder boxes;
  std::vector<Played> played;
};

TEST_F(Alerts, TheTicksAlertsShowTheBalloonAfter700msWithTheSoundThenFlashSevenTimes) {
  frmTimer& t = Started(true);
  TickAtTheAlert(t);
  // The balloon is loaded unseen with its lines; nothing else yet, and the tick is over.
  EXPECT_EQ(BalloonState(), 'h');
  ASSERT_NE(forms.loaded<Balloon>(), nullptr);
  EXPECT_EQ(forms.loaded<Balloon>()->Label1.Caption(), "15 Minute Timer");
  EXPECT_EQ(forms.loaded<Balloon>()->Label2.Caption(), "20 Second Alert!");
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(LabelColours(), 'C');

  Pass(699);
  EXPECT_EQ(BalloonState(), 'h');
  EXPECT_TRUE(played.empty());
  // At 700 ms the balloon shows, the sound starts with it and the flash begins.
  Pass(1);
  EXPECT_EQ(BalloonState(), 's');
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].path, "D:\\Sounds\\gong.wav");
  EXPECT_EQ(played[0].flags, 0x20001u);
  EXPECT_EQ(played[0].balloon, 's');
  EXPECT_EQ(LabelColours(), 'A');
  // A step is not run before its time.
  EXPECT_EQ(Colours(1, 199), "A");
  EXPECT_EQ(Colours(1, 1), "C");
  EXPECT_EQ(Colours(12), "ACACACACACAC");
  EXPECT_TRUE(Idle());
  EXPECT_EQ(Colours(3), "CCC");
  EXPECT_EQ(played.size(), 1u);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Alerts, EachMarkIsReadWhenItsAlertStarts) {
  // The balloon's mark at the tick; the sound's and the flash's at the show, or at the tick when
  // the balloon is off. A mark set once an alert has started does not stop it.
  struct Case {
    const char* what;
    bool balloonOff, soundOff, colorsOff;  // at the tick
    bool soundOffAfter, colorsOffAfter;    // set just after the tick
    const char* balloon;                   // at the tick, and from 700 ms on
    size_t soundsAtTick, soundsAt700;
    const char* colours;  // at the tick, then at 700 ms and each 200 ms after
  } cases[] = {
      {"all on", false, false, false, false, false, "hs", 0, 1, "CACACACACACACAC"},
      {"balloon off", true, false, false, false, false, "nn", 1, 1, "ACACACACACACCCC"},
      {"sound off", false, true, false, false, false, "hs", 0, 0, "CACACACACACACAC"},
      {"colours off", false, false, true, false, false, "hs", 0, 1, "CCCCCCCCCCCCCCC"},
      {"sound off after the tick", false, false, false, true, false, "hs", 0, 0, "CACACACACACACAC"},
      {"colours off after the tick", false, false, false, false, true, "hs", 0, 1,
       "CCCCCCCCCCCCCCC"},
      {"balloon off, colours off after the tick", true, false, false, false, true, "nn", 1, 1,
       "ACACACACACACCCC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmTimer& t = Started(true);
    frmMenu& menu = forms.MenuWindow();
    menu.mnuDisBalloon.SetChecked(c.balloonOff);
    menu.mnuDisSound.SetChecked(c.soundOff);
    menu.mnuDisColors.SetChecked(c.colorsOff);
    std::string balloon, colours;
    TickAtTheAlert(t);
    balloon += BalloonState();
    colours += LabelColours();
    EXPECT_EQ(played.size(), c.soundsAtTick);
    if (c.soundOffAfter) menu.mnuDisSound.SetChecked(true);
    if (c.colorsOffAfter) menu.mnuDisColors.SetChecked(true);

    Pass(700);
    balloon += BalloonState();
    colours += LabelColours();
    colours += Colours(13);
    EXPECT_EQ(balloon, c.balloon);
    EXPECT_EQ(played.size(), c.soundsAt700);
    EXPECT_EQ(colours, c.colours);
    EXPECT_TRUE(Idle());
    forms.Reset();
  }
}

TEST_F(Alerts, ABalloonClosedBeforeItsShowStaysGone) {
  frmTimer& t = Started(true);
  TickAtTheAlert(t);
  Pass(300);
  ASSERT_EQ(BalloonState(), 'h');
  forms.unload<Balloon>();  // as a click on a line or its own timer closes it
  Pass(400);
  // Not loaded again with its design texts; the sound and the flash come all the same.
  EXPECT_EQ(BalloonState(), 'n');
  EXPECT_EQ(played.size(), 1u);
  EXPECT_EQ(LabelColours(), 'A');
}

TEST_F(Alerts, FlashEndsOnTheFilesColoursNotOnAColourPickedSince) {
  frmTimer& t = Started(false);
  t.lblCountDown.SetForeColor(0x00123456);  // as the control panel's colour button does
  t.Command3();
  EXPECT_EQ(LabelColours(), 'A');
  EXPECT_EQ(Colours(13), "CACACACACACAC");
}

TEST_F(Alerts, FlashTestHoldsTheFirstGapLongerAndEndsOnTheConfiguredColours) {
  Started(true);
  forms.MenuWindow().Acolors();
  std::string colours(1, LabelColours());
  colours += Colours(13);
  EXPECT_EQ(colours, "ACCCACACACACAC");
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Alerts, FlashTestWithTheCountdownWindowHiddenOrNotLoadedOnlyApologises) {
  for (bool loadFirst : {true, false}) {
    SCOPED_TRACE(loadFirst ? "hidden" : "not loaded");
    if (loadFirst) forms.get<frmTimer>();
    Forget();
    forms.MenuWindow().Acolors();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kApology});
    EXPECT_EQ(boxes.titles, std::vector<std::string>{"Keldmark"});
    // The test referred to the countdown window, so it is loaded now, unseen and unflashed.
    ASSERT_NE(forms.loaded<frmTimer>(), nullptr);
    EXPECT_FALSE(forms.loaded<frmTimer>()->Visible());
    EXPECT_TRUE(Idle());
    EXPECT_EQ(LabelColours(), 'C');
    EXPECT_EQ(Colours(2), "CC");
    forms.Reset();
  }
}

TEST_F(Alerts, SoundAlertPlaysTheSoundChoosersPathWithoutWaiting) {
  frmTimer& t = Started(false);
  ASSERT_EQ(forms.loaded<frmSound>(), nullptr);
  // The first read loads the sound chooser unseen, which fills its box from Sound.txt.
  t.Command1();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].path, "D:\\Sounds\\gong.wav");
  EXPECT_EQ(played[0].flags, 0x20001u);
  ASSERT_NE(forms.loaded<frmSound>(), nullptr);
  EXPECT_FALSE(forms.loaded<frmSound>()->Visible());

  // After that, whatever the box holds, saved or not.
  forms.loaded<frmSound>()->Text1.SetText("E:\\other.wav");
  t.Command1();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[1].path, "E:\\other.wav");
  EXPECT_EQ(played[1].flags, 0x20001u);
}

TEST_F(Alerts, TestAlertsIgnoresTheMarksAndRunsSoundBalloonThenFlash) {
  frmTimer& t = Started(true);
  frmMenu& menu = forms.MenuWindow();
  menu.mnuDisBalloon.SetChecked(true);
  menu.mnuDisSound.SetChecked(true);
  menu.mnuDisColors.SetChecked(true);

  t.AlertIt();

  // The sound first, before the balloon is even loaded, then the balloon loaded unseen.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].path, "D:\\Sounds\\gong.wav");
  EXPECT_EQ(played[0].flags, 0x20001u);
  EXPECT_EQ(played[0].balloon, 'n');
  EXPECT_EQ(BalloonState(), 'h');
  EXPECT_EQ(LabelColours(), 'C');
  Pass(699);
  EXPECT_EQ(BalloonState(), 'h');
  // At 700 ms the balloon shows and the flash test begins.
  Pass(1);
  EXPECT_EQ(BalloonState(), 's');
  std::string colours(1, LabelColours());
  colours += Colours(13);
  EXPECT_EQ(colours, "ACCCACACACACAC");
  EXPECT_TRUE(Idle());
  EXPECT_EQ(played.size(), 1u);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Alerts, TestAlertsBeforeAnyStartWithTheWindowHidden) {
  // Loaded, not shown, its hidden texts still empty.
  forms.get<frmTimer>();
  Forget();
  std::string balloonAtApology;
  toolkit::SetMsgBoxHandler([&](const std::string& text, const std::string&) {
    boxes.texts.push_back(text);
    balloonAtApology += BalloonState();
  });
  forms.get<frmTimer>().AlertIt();
  EXPECT_EQ(played.size(), 1u);
  Pass(699);
  EXPECT_TRUE(boxes.texts.empty());
  Pass(1);

  ASSERT_EQ(BalloonState(), 's');
  EXPECT_EQ(forms.loaded<Balloon>()->Label1.Caption(), "");
  EXPECT_EQ(forms.loaded<Balloon>()->Label2.Caption(), "");
  // The apology comes after the balloon, and there is no flash.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{kApology});
  EXPECT_EQ(balloonAtApology, "s");
  EXPECT_TRUE(Idle());
  EXPECT_EQ(LabelColours(), 'C');
  EXPECT_EQ(Colours(3), "CCC");
}

TEST_F(Alerts, AWindowThatGoesWhileAStepIsToComeEndsItsSequence) {
  struct Sequence {
    const char* what;
    std::function<void(frmTimer&)> start;
    DWORD cutAt;  // ms after the start
    char coloursAtCut;
  } sequences[] = {
      {"the tick's alerts, before the balloon shows", [this](frmTimer& t) { TickAtTheAlert(t); },
       300, 'C'},
      {"the tick's alerts, in the flash", [this](frmTimer& t) { TickAtTheAlert(t); }, 1100, 'A'},
      {"Test Alerts, before the balloon shows", [](frmTimer& t) { t.AlertIt(); }, 500, 'C'},
      {"Test Colors, in the flash", [](frmTimer&) { forms.MenuWindow().Acolors(); }, 800, 'A'},
  };
  struct Going {
    const char* what;
    std::function<void()> close;
  } goings[] = {
      {"the menu's Exit",
       [] {
         frmMenu& menu = forms.MenuWindow();
         SendMessageA(menu.Hwnd(), WM_COMMAND, menu.mnuExit.Id(), 0);
       }},
      {"the repair's close-down", [] { app::RunCloseDown(app::kRepairCloseDown); }},
      {"the chooser's Cancel", [] { forms.unload<frmStart>(); }},
      {"an unload of the countdown window", [] { forms.unload<frmTimer>(); }},
  };
  for (const Sequence& s : sequences) {
    for (const Going& g : goings) {
      SCOPED_TRACE(std::string(s.what) + ", " + g.what);
      frmTimer& t = Started(true);
      s.start(t);
      for (DWORD at = 0; at < s.cutAt; at += 100) Pass(100);
      ASSERT_EQ(LabelColours(), s.coloursAtCut);
      const size_t sounds = played.size();
      g.close();
      ASSERT_EQ(forms.loaded<frmTimer>(), nullptr);
      forms.unload<Balloon>();
      forms.unload<frmSound>();

      // The rest of the sequence is due by now: none of it runs and nothing is loaded again.
      clock.Advance(5000);
      testing_support::PumpFor(50);
      EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
      EXPECT_EQ(forms.loaded<Balloon>(), nullptr);
      EXPECT_EQ(forms.loaded<frmSound>(), nullptr);
      EXPECT_EQ(played.size(), sounds);
      EXPECT_TRUE(boxes.texts.empty());

      // A countdown window loaded afresh has the configured colours, and no step comes to it.
      forms.get<frmTimer>();
      EXPECT_EQ(LabelColours(), 'C');
      EXPECT_EQ(Colours(3), "CCC");
      EXPECT_TRUE(Idle());
      forms.Reset();
    }
  }
}

TEST_F(Alerts, ANewSequenceEndsTheOneUnderWayAndStartsFromItsBeginning) {
  // Every 100 ms from the second's start to 3500 ms after it.
  const std::string kFlashTest = "AACCCCCCAACCAACCAACCAACCAACC";  // 2800 ms from its start
  const std::string kFlash = "AACCAACCAACCAACCAACCAACCAACC";
  struct Case {
    const char* what;
    std::function<void(frmTimer&)> first;
    DWORD after;
    std::function<void(frmTimer&)> second;
    std::string colours;
    char balloon;  // 700 ms after the second's start
  } cases[] = {
      // The flash stood at its alarm colours: the configured ones come back at the cut, and the
      // new balloon and flash come at their own times.
      {"Test Alerts in the tick's flash", [this](frmTimer& t) { TickAtTheAlert(t); }, 1100,
       [](frmTimer& t) { t.AlertIt(); }, "CCCCCCC" + kFlashTest + "C", 's'},
      {"the tick's alerts in Test Colors' flash", [](frmTimer&) { forms.MenuWindow().Acolors(); },
       800, [this](frmTimer& t) { TickAtTheAlert(t); }, "CCCCCCC" + kFlash + "C", 's'},
      // The balloon of the ended "Test Alerts" stays unseen; the flash test starts at once.
      {"Test Colors while Test Alerts' balloon waits", [](frmTimer& t) { t.AlertIt(); }, 300,
       [](frmTimer&) { forms.MenuWindow().Acolors(); }, kFlashTest + "CCCCCCCC", 'h'},
      {"Test Colors in its own flash", [](frmTimer&) { forms.MenuWindow().Acolors(); }, 600,
       [](frmTimer&) { forms.MenuWindow().Acolors(); }, kFlashTest + "CCCCCCCC", 'n'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmTimer& t = Started(true);
    c.first(t);
    for (DWORD at = 0; at < c.after; at += 100) Pass(100);
    c.second(t);
    std::string colours;
    char balloon = '?';
    for (int i = 0; i <= 35; ++i) {
      if (i > 0) Pass(100);
      colours += LabelColours();
      if (i == 7) balloon = BalloonState();
    }
    EXPECT_EQ(colours, c.colours);
    EXPECT_EQ(balloon, c.balloon);
    EXPECT_TRUE(Idle());
    forms.Reset();
  }
}

TEST_F(Alerts, TheWindowsOwnTimerRunsTheStepsAndNothingWaitsForThem) {
  frmTimer& t = Started(true);
  const ULONGLONG before = GetTickCount64();
  forms.MenuWindow().Acolors();
  t.AlertIt();
  EXPECT_LT(GetTickCount64() - before, 150u);  // the clock the steps count on stood still
  EXPECT_EQ(BalloonState(), 'h');
  // The show is due; the timer's own expiry runs it within a short real while.
  clock.Advance(700);
  const ULONGLONG end = GetTickCount64() + 5000;
  while (BalloonState() != 's' && GetTickCount64() < end) testing_support::PumpFor(10);
  EXPECT_EQ(BalloonState(), 's');
  EXPECT_EQ(LabelColours(), 'A');
}

}  // namespace
