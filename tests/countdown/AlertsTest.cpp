// The alert actions of the countdown window and the menu's flash test: their colour timelines on
// the recorded clock, the "Disable" marks, the sound path they hand on, the balloon's show, and
// what they do when the countdown window goes during one of their pauses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Forms.h"
#include "countdown/Balloon.h"
#include "countdown/Sound.h"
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

// The recorded clock, which also notes what the user would see at each pause.
class TimelineClock : public testing_support::FakeClock {
 public:
  std::string colours;  // one letter per pause
  std::string balloon;
  // Runs inside the pause, before its pass of events; gets the pause's number from 1.
  std::function<void(size_t)> during;

  void Sleep(DWORD ms) override {
    FakeClock::Sleep(ms);
    colours += LabelColours();
    balloon += BalloonState();
    if (during) during(sleeps.size());
  }
};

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
  }
  void TearDown() override {
    forms.Reset();
    countdown::SetSoundHandler(nullptr);
  }

  // The countdown window with its lines set, as after a start; nothing recorded. Only the flash
  // test asks whether it is on the screen (and Wine takes a while to take a window off it).
  frmTimer& Started(bool onScreen) {
    frmTimer& t = forms.get<frmTimer>();
    t.Text3 = "15 Minute Timer";
    t.Text1 = "20 Second Alert!";
    if (onScreen) t.Show();
    Forget();
    return t;
  }
  void Forget() {
    clock.sleeps.clear();
    clock.colours.clear();
    clock.balloon.clear();
    played.clear();
    boxes.texts.clear();
    boxes.titles.clear();
  }
  // Closes the countdown window from inside a pause, as an exit or the repair run in its pass
  // of events would.
  void CloseTimerAtPause(size_t n) {
    clock.during = [n](size_t pause) {
      if (pause != n) return;
      if (frmTimer* t = forms.loaded<frmTimer>()) PostMessageA(t->Hwnd(), WM_CLOSE, 0, 0);
    };
  }

  testing_support::ScratchConfigDir dir;
  TimelineClock clock;
  testing_support::MsgBoxRecorder boxes;
  std::vector<Played> played;
};

const std::vector<DWORD> kFourteenSteps(14, 200);

TEST_F(Alerts, ColourFlashAlternatesSevenTimesAndEndsOnTheConfiguredColours) {
  frmTimer& t = Started(false);
  ASSERT_EQ(LabelColours(), 'C');
  t.Command3();
  EXPECT_EQ(clock.sleeps, kFourteenSteps);
  EXPECT_EQ(clock.colours, "ACACACACACACAC");
  EXPECT_EQ(LabelColours(), 'C');
}

TEST_F(Alerts, FlashTestHoldsTheFirstGapLongerAndEndsOnTheConfiguredColours) {
  Started(true);
  forms.MenuWindow().Acolors();
  EXPECT_EQ(clock.sleeps, kFourteenSteps);
  EXPECT_EQ(clock.colours, "ACCCACACACACAC");
  EXPECT_EQ(LabelColours(), 'C');
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Alerts, FlashEndsOnTheFilesColoursNotOnAColourPickedSince) {
  frmTimer& t = Started(false);
  t.lblCountDown.SetForeColor(0x00123456);  // as the control panel's colour button does
  t.Command3();
  EXPECT_EQ(LabelColours(), 'C');
}

TEST_F(Alerts, FlashTestWithTheCountdownWindowHiddenOrNotLoadedOnlyApologises) {
  for (bool loadFirst : {true, false}) {
    SCOPED_TRACE(loadFirst ? "hidden" : "not loaded");
    if (loadFirst) forms.get<frmTimer>();
    Forget();
    forms.MenuWindow().Acolors();
    EXPECT_EQ(boxes.texts,
              std::vector<std::string>{"Im sorry you have not selected a time alert."});
    EXPECT_EQ(boxes.titles, std::vector<std::string>{"Keldmark"});
    EXPECT_TRUE(clock.sleeps.empty());
    // The test referred to the countdown window, so it is loaded now, unseen and unflashed.
    ASSERT_NE(forms.loaded<frmTimer>(), nullptr);
    EXPECT_FALSE(forms.loaded<frmTimer>()->Visible());
    EXPECT_EQ(LabelColours(), 'C');
    forms.Reset();
  }
}

TEST_F(Alerts, EachAlertIsSkippedWhileItsMarkIsChecked) {
  enum Mark { kNone, kBalloon, kSound, kColors };
  for (Mark mark : {kNone, kBalloon, kSound, kColors}) {
    SCOPED_TRACE(mark);
    frmTimer& t = Started(false);
    frmMenu& menu = forms.MenuWindow();
    menu.mnuDisBalloon.SetChecked(mark == kBalloon);
    menu.mnuDisSound.SetChecked(mark == kSound);
    menu.mnuDisColors.SetChecked(mark == kColors);

    t.Command2();
    t.Command1();
    t.Command3();

    EXPECT_EQ(BalloonState(), mark == kBalloon ? 'n' : 's');
    EXPECT_EQ(played.size(), mark == kSound ? 0u : 1u);
    std::vector<DWORD> want;
    if (mark != kBalloon) want.push_back(700);
    if (mark != kColors) want.insert(want.end(), kFourteenSteps.begin(), kFourteenSteps.end());
    EXPECT_EQ(clock.sleeps, want);
    forms.Reset();
  }
}

TEST_F(Alerts, BalloonAlertSetsTheLinesAndShowsThemAfterItsPause) {
  frmTimer& t = Started(false);
  t.Command2();
  // Loaded unseen with the lines set before the 700 ms block; shown after it.
  EXPECT_EQ(clock.sleeps, std::vector<DWORD>{700});
  EXPECT_EQ(clock.balloon, "h");
  ASSERT_EQ(BalloonState(), 's');
  EXPECT_EQ(forms.loaded<Balloon>()->Label1.Caption(), "15 Minute Timer");
  EXPECT_EQ(forms.loaded<Balloon>()->Label2.Caption(), "20 Second Alert!");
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

  // The sound first, before the balloon is even loaded.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].path, "D:\\Sounds\\gong.wav");
  EXPECT_EQ(played[0].flags, 0x20001u);
  EXPECT_EQ(played[0].balloon, 'n');
  // The 700 ms pause with the balloon loaded and unseen, then the flash test with it shown.
  std::vector<DWORD> want{700};
  want.insert(want.end(), kFourteenSteps.begin(), kFourteenSteps.end());
  EXPECT_EQ(clock.sleeps, want);
  EXPECT_EQ(clock.balloon, "h" + std::string(14, 's'));
  EXPECT_EQ(clock.colours, "CACCCACACACACAC");
  EXPECT_EQ(LabelColours(), 'C');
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
  ASSERT_EQ(BalloonState(), 's');
  EXPECT_EQ(forms.loaded<Balloon>()->Label1.Caption(), "");
  EXPECT_EQ(forms.loaded<Balloon>()->Label2.Caption(), "");
  // The apology comes after the balloon, and there is no flash.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Im sorry you have not selected a time alert."});
  EXPECT_EQ(balloonAtApology, "s");
  EXPECT_EQ(clock.sleeps, std::vector<DWORD>{700});
}

TEST_F(Alerts, AnActionStopsWhenTheCountdownWindowGoesDuringAPause) {
  struct Case {
    const char* what;
    std::function<void(frmTimer&)> run;
    size_t closeAt;
  } cases[] = {
      {"colour flash", [](frmTimer& t) { t.Command3(); }, 3},
      {"flash test", [](frmTimer&) { forms.MenuWindow().Acolors(); }, 5},
      {"test alerts", [](frmTimer& t) { t.AlertIt(); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frmTimer& t = Started(true);
    CloseTimerAtPause(c.closeAt);
    c.run(t);
    // Nothing after the pause in which it went, and nothing loaded it again.
    EXPECT_EQ(clock.sleeps.size(), c.closeAt);
    EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
    EXPECT_TRUE(boxes.texts.empty());
    // "Test Alerts" that lost its window in the balloon's pause does not show the balloon.
    EXPECT_NE(BalloonState(), 's');
    clock.during = nullptr;
    forms.Reset();
  }
}

}  // namespace
