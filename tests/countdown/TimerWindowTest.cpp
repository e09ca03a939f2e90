// The countdown window from the outside: its face and place, the settings loader, the colour and
// on-top commands, the labels' mouse handling, and the countdown ticking on a clock the test sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Forms.h"
#include "countdown/Sound.h"
#include "countdown/frmReference.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "startup/frmOops.h"
#include "support/ProgramSandbox.h"
#include "support/RealMouse.h"
#include "support/Screen.h"
#include "support/TestSupport.h"
#include "support/WindowWatch.h"
#include "toolkit/Menu.h"
#include "toolkit/Twips.h"
#include "tray/frmMenu.h"

namespace {

using testing_support::Stamp;

using testing_support::CentreOf;
using testing_support::EndTheMenu;
using testing_support::g_captionPresses;
using testing_support::PressCarryRelease;
using testing_support::ScreenRectOf;
using testing_support::WatchCaptionPresses;

using testing_support::FakeClock;
using testing_support::MsgBoxRecorder;
using testing_support::ProgramSandbox;
using testing_support::ScratchConfigDir;
using testing_support::Shot;

constexpr COLORREF kFace = 0x00E0E0E0;
constexpr COLORREF kAlarmText = 0x0080FFFF;

// Where a twips value lands once it has been through the screen's pixels.
int OnScreenX(int twips) { return twips / toolkit::TwipsPerPixelX() * toolkit::TwipsPerPixelX(); }
int OnScreenY(int twips) { return twips / toolkit::TwipsPerPixelY() * toolkit::TwipsPerPixelY(); }

bool IsTopmost(const toolkit::Form& f) {
  return (GetWindowLongA(f.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

struct LabelColors {
  COLORREF countFore, countBack, frameFore, frameBack;
  bool operator==(const LabelColors&) const = default;
};
std::ostream& operator<<(std::ostream& os, const LabelColors& c) {
  return os << std::hex << "{" << c.countFore << "," << c.countBack << "," << c.frameFore << ","
            << c.frameBack << "}" << std::dec;
}
LabelColors ColorsOf(const frmTimer& t) {
  return {t.lblCountDown.ForeColor(), t.lblCountDown.BackColor(), t.TimerTime.ForeColor(),
          t.TimerTime.BackColor()};
}

class TimerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteDefaults();
    AlertSeconds = "20";
  }

  void SetNow(int year, int month, int day, int hour, int minute, int second) {
    clock.now.wYear = static_cast<WORD>(year);
    clock.now.wMonth = static_cast<WORD>(month);
    clock.now.wDay = static_cast<WORD>(day);
    clock.SetTime(hour, minute, second);
  }
  // A restart as every caller makes it: stop, then start with the chooser's text.
  frmTimer& Restart(const std::string& frameText) {
    forms.get<frmStart>().Combo1.SetText(frameText);
    frmTimer& t = forms.get<frmTimer>();
    t.cmdStopTimer();
    t.cmdStartTimer();
    return t;
  }
  // One expiry of the countdown's timer, delivered as the window system delivers it.
  void Tick(frmTimer& t) { SendMessageA(t.Hwnd(), WM_TIMER, t.tmrDisplayTime.Id(), 0); }
  void PickMenu(toolkit::MenuItem& item) {
    SendMessageA(forms.MenuWindow().Hwnd(), WM_COMMAND, item.Id(), 0);
  }
  bool RepairCalled() const { return forms.loaded<frmOops>() != nullptr; }

  ScratchConfigDir dir;
  FakeClock clock;
  MsgBoxRecorder boxes;
  // The real sound, unless a case hears it, and the real shell.
  ProgramSandbox program{{.sound = nullptr, .shell = nullptr}};
};

// ---- Face and place ----

TEST_F(TimerWindow, LoadsUnseenAsASmallBorderlessWindowOutOfTheTaskbar) {
  frmTimer& t = forms.get<frmTimer>();
  EXPECT_FALSE(t.Visible());
  EXPECT_EQ(t.Caption(), "Keldmark");
  char title[32] = {};
  GetWindowTextA(t.Hwnd(), title, sizeof title);
  EXPECT_STREQ(title, "Keldmark");
  const LONG style = GetWindowLongA(t.Hwnd(), GWL_STYLE);
  EXPECT_FALSE(style & WS_CAPTION);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(GetWindowLongA(t.Hwnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  RECT client;
  GetClientRect(t.Hwnd(), &client);
  EXPECT_EQ(client.right, toolkit::ToPixelsX(915));
  EXPECT_EQ(client.bottom, toolkit::ToPixelsY(555));
  EXPECT_EQ(t.BackColor(), kFace);

  EXPECT_EQ(t.lblCountDown.GetFont(), (toolkit::Font{"Arial", 14.25, true}));
  EXPECT_EQ(t.TimerTime.GetFont(), (toolkit::Font{"Arial", 11.25, true}));
  EXPECT_TRUE(GetWindowLongA(t.lblCountDown.Hwnd(), GWL_STYLE) & SS_CENTER);
  EXPECT_TRUE(GetWindowLongA(t.TimerTime.Hwnd(), GWL_STYLE) & SS_CENTER);
  EXPECT_EQ(t.lblCountDown.Caption(), "");
  EXPECT_EQ(t.TimerTime.Caption(), "");
  // Loading does not start the countdown.
  EXPECT_FALSE(t.tmrDisplayTime.Enabled());
  EXPECT_EQ(t.tmrDisplayTime.Interval(), 250);
  // The default colour files: black on light grey on both labels.
  EXPECT_EQ(ColorsOf(t), (LabelColors{0, 0x00C0C0C0, 0, 0x00C0C0C0}));
  EXPECT_FALSE(RepairCalled());
}

TEST_F(TimerWindow, TakesItsPlaceFromThePositionFiles) {
  struct Case {
    const char* left;  // nullptr: the file is missing
    const char* top;
    int wantLeft, wantTop;
  } cases[] = {
      {"1000\r\n", "1000\r\n", 1000, 1000},
      {" 1000 \r\n", "\r\n", 1000, 2595},  // an empty top keeps the design top
      {"", "-150 \r\n", 13110, -150},      // off the top edge comes back as it was saved
      {"-150\r\n", "abc\r\n", -150, 2595},
      {nullptr, nullptr, 13110, 2595},
      {"\"2000\"\r\n", "1e3\r\n", 2000, 2595},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.left ? c.left : "<missing>") << " / " << (c.top ? c.top : "<missing>"));
    dir.Delete("Positions\\TimerL.txt");
    dir.Delete("Positions\\TimerT.txt");
    if (c.left) dir.WriteBytes("Positions\\TimerL.txt", c.left);
    if (c.top) dir.WriteBytes("Positions\\TimerT.txt", c.top);
    frmTimer& t = forms.get<frmTimer>();
    EXPECT_EQ(t.Left(), OnScreenX(c.wantLeft));
    EXPECT_EQ(t.Top(), OnScreenY(c.wantTop));
    RECT r;
    GetWindowRect(t.Hwnd(), &r);
    EXPECT_EQ(r.left, toolkit::ToPixelsX(c.wantLeft));
    EXPECT_EQ(r.top, toolkit::ToPixelsY(c.wantTop));
    EXPECT_FALSE(RepairCalled());
    forms.Reset();
  }
}

TEST_F(TimerWindow, UnloadSavesWhereTheWindowIsThenTheNextLoadGoesBackThere) {
  frmTimer& t = forms.get<frmTimer>();
  t.Move(-150, 4000);
  RECT r;
  GetWindowRect(t.Hwnd(), &r);
  const int left = r.left * toolkit::TwipsPerPixelX();
  const int top = r.top * toolkit::TwipsPerPixelY();
  forms.unload<frmTimer>();
  EXPECT_EQ(dir.ReadBytes("Positions\\TimerL.txt"), std::to_string(left) + " \r\n");
  EXPECT_EQ(dir.ReadBytes("Positions\\TimerT.txt"), " " + std::to_string(top) + " \r\n");
  frmTimer& again = forms.get<frmTimer>();
  EXPECT_EQ(again.Left(), left);
  EXPECT_EQ(again.Top(), top);
}

TEST_F(TimerWindow, UnloadWithoutThePositionsFolderStillEndsTheCountdown) {
  frmTimer& t = Restart("15");
  for (const char* name : {"Positions\\TimerL.txt", "Positions\\TimerT.txt",
                           "Positions\\BalloonL.txt", "Positions\\BalloonT.txt"}) {
    dir.Delete(name);
  }
  ASSERT_TRUE(RemoveDirectoryA((dir.Path() + "Positions").c_str()));
  toolkit::Alive alive = t.LifeToken();
  forms.unload<frmTimer>();
  EXPECT_FALSE(alive);
  EXPECT_EQ(dir.ReadBytes("Positions\\TimerL.txt"), "<missing>");
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
}

// ---- The settings loader ----

TEST_F(TimerWindow, ColourFilesThatAreEmptyOrMissing) {
  // One empty colour file: only that colour stays as designed.
  dir.WriteBytes("Colors\\TimeFont.txt", "255\r\n");
  dir.WriteBytes("Colors\\TimeBack.txt", "\r\n");
  dir.WriteBytes("Colors\\TimeNFont.txt", "&HFF00\r\n");
  dir.WriteBytes("Colors\\TimeNBack.txt", "\"16,711,680\"\r\n");
  {
    frmTimer& t = forms.get<frmTimer>();
    EXPECT_EQ(ColorsOf(t), (LabelColors{255, kFace, 0xFF00, 0xFF0000}));
    EXPECT_EQ(t.txtTimeB, "");
    EXPECT_FALSE(RepairCalled());
  }
  forms.Reset();

  // All four missing: the repair is called and the labels keep the design colours.
  for (const char* name : {"Colors\\TimeFont.txt", "Colors\\TimeBack.txt", "Colors\\TimeNFont.txt",
                           "Colors\\TimeNBack.txt"}) {
    dir.Delete(name);
  }
  frmTimer& t = forms.get<frmTimer>();
  EXPECT_TRUE(RepairCalled());
  EXPECT_EQ(ColorsOf(t).countBack, kFace);
  EXPECT_EQ(ColorsOf(t).frameBack, kFace);
  // The boxes keep their design texts, which convert to no colour.
  EXPECT_EQ(t.txtTimeB, "\"12632256\"");
  EXPECT_TRUE(boxes.texts.empty());  // the loader says nothing; only "Re Apend" does
}

TEST_F(TimerWindow, SwitchFilesSetTheMarksAndTheOnTopState) {
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: missing
    bool repair, onTop, noSound, noBalloon, noColors;
  } cases[] = {
      {"ontop.cfg", "1\r\n", false, true, false, false, false},  // the defaults
      {"ontop.cfg", "0\r\n", false, true, false, false, false},  // any text is on
      {"ontop.cfg", "\r\n", false, false, false, false, false},
      {"ontop.cfg", nullptr, true, false, false, false, false},
      {"sound.cfg", "\r\n", false, true, true, false, false},
      {"sound.cfg", nullptr, true, true, true, false, false},
      {"balloon.cfg", nullptr, true, true, false, true, false},
      {"AColors.cfg", "\r\n", false, true, false, false, true},
      {"AColors.cfg", nullptr, false, true, false, false, true},  // no repair for this one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << (c.bytes ? c.bytes : "<missing>"));
    dir.WriteDefaults();
    if (c.bytes) {
      dir.WriteBytes(c.name, c.bytes);
    } else {
      dir.Delete(c.name);
    }
    frmTimer& t = forms.get<frmTimer>();
    frmMenu& m = forms.MenuWindow();
    EXPECT_EQ(RepairCalled(), c.repair);
    EXPECT_EQ(m.mnuOnTop.Checked(), c.onTop);
    EXPECT_EQ(m.mnuNormal.Checked(), !c.onTop);
    EXPECT_EQ(IsTopmost(t), c.onTop);
    EXPECT_EQ(m.mnuDisSound.Checked(), c.noSound);
    EXPECT_EQ(m.mnuDisBalloon.Checked(), c.noBalloon);
    EXPECT_EQ(m.mnuDisColors.Checked(), c.noColors);
    forms.Reset();
  }
}

TEST_F(TimerWindow, EveryLoadSetsTheMarksFromTheFilesAgain) {
  forms.get<frmTimer>();
  forms.MenuWindow().mnuDisColors.SetChecked(true);
  forms.MenuWindow().SetOnTopMarks(false);
  forms.unload<frmTimer>();
  forms.get<frmTimer>();
  EXPECT_FALSE(forms.MenuWindow().mnuDisColors.Checked());
  EXPECT_TRUE(forms.MenuWindow().mnuOnTop.Checked());
}

TEST_F(TimerWindow, OnTopAndNormalSetTheMarksAndTheZOrderAndWriteNothing) {
  frmTimer& t = forms.get<frmTimer>();
  const auto before = dir.Snapshot();
  t.normal();
  EXPECT_FALSE(IsTopmost(t));
  EXPECT_TRUE(forms.MenuWindow().mnuNormal.Checked());
  EXPECT_FALSE(forms.MenuWindow().mnuOnTop.Checked());
  t.ontop();
  EXPECT_TRUE(IsTopmost(t));
  EXPECT_TRUE(forms.MenuWindow().mnuOnTop.Checked());
  EXPECT_FALSE(forms.MenuWindow().mnuNormal.Checked());
  EXPECT_EQ(dir.Snapshot(), before);
}

// ---- "Re Apend" and "Emergency Fix" ----

class ColourCommands : public TimerWindow {
 protected:
  void SetUp() override {
    TimerWindow::SetUp();
    dir.WriteBytes("Colors\\TimeFont.txt", "255\r\n");
    dir.WriteBytes("Colors\\TimeBack.txt", "\"65280\"\r\n");
    dir.WriteBytes("Colors\\TimeNFont.txt", "&HFF0000\r\n");
    dir.WriteBytes("Colors\\TimeNBack.txt", "8421504\r\n");
  }
  const LabelColors configured{255, 0xFF00, 0xFF0000, 8421504};
  const LabelColors alarm{kAlarmText, 0, kAlarmText, 0};
};

TEST_F(ColourCommands, EmergencyFixThenReApend) {
  frmTimer& t = forms.get<frmTimer>();
  EXPECT_EQ(ColorsOf(t), configured);
  PickMenu(forms.MenuWindow().mnuDefault);
  EXPECT_EQ(ColorsOf(t), alarm);
  EXPECT_EQ(t.txtTimeF, "255");  // the boxes keep the loaded colours
  PickMenu(forms.MenuWindow().mnuReApendColors);
  EXPECT_EQ(ColorsOf(t), configured);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_FALSE(RepairCalled());
}

TEST_F(ColourCommands, ReApendWithAColourFileMissing) {
  struct Case {
    const char* missing;
    const char* message;  // nullptr: none
    LabelColors after;    // from the alarm colours
  } cases[] = {
      {"Colors\\TimeFont.txt",
       "TitleFont.txt was not found, so I will create it.",
       {kAlarmText, 0xFF00, 0xFF0000, 8421504}},
      {"Colors\\TimeBack.txt",
       "TimeBack.txt was not found, so I will create it.",
       {255, 0, 0xFF0000, 8421504}},
      {"Colors\\TimeNFont.txt",
       "TimeNFont.txt was not found, so I will create it.",
       {255, 0xFF00, kAlarmText, 8421504}},
      {"Colors\\TimeNBack.txt", nullptr, {255, 0xFF00, 0xFF0000, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    SetUp();
    frmTimer& t = forms.get<frmTimer>();
    t.dColors();
    dir.Delete(c.missing);
    boxes.texts.clear();
    boxes.titles.clear();
    PickMenu(forms.MenuWindow().mnuReApendColors);
    std::vector<std::string> want;
    if (c.message) want.push_back(c.message);
    EXPECT_EQ(boxes.texts, want);
    for (const auto& title : boxes.titles) EXPECT_EQ(title, "Keldmark");
    EXPECT_TRUE(RepairCalled());
    EXPECT_EQ(ColorsOf(t), c.after);
    forms.Reset();
  }
}

TEST_F(ColourCommands, ReApendWithEveryColourFileMissingChangesNoColour) {
  frmTimer& t = forms.get<frmTimer>();
  t.dColors();
  for (const char* name : {"Colors\\TimeFont.txt", "Colors\\TimeBack.txt", "Colors\\TimeNFont.txt",
                           "Colors\\TimeNBack.txt"}) {
    dir.Delete(name);
  }
  const auto before = dir.Snapshot();
  PickMenu(forms.MenuWindow().mnuReApendColors);
  EXPECT_EQ(boxes.texts,
            (std::vector<std::string>{"TitleFont.txt was not found, so I will create it.",
                                      "TimeBack.txt was not found, so I will create it.",
                                      "TimeNFont.txt was not found, so I will create it."}));
  EXPECT_TRUE(RepairCalled());
  EXPECT_EQ(ColorsOf(t), alarm);
  EXPECT_EQ(t.txtTimeF, "255");
  EXPECT_EQ(dir.Snapshot(), before);  // the command itself writes nothing
}

TEST_F(ColourCommands, EitherCommandLoadsTheCountdownWindowUnseenFirst) {
  PickMenu(forms.MenuWindow().mnuDefault);
  ASSERT_NE(forms.loaded<frmTimer>(), nullptr);
  EXPECT_FALSE(forms.loaded<frmTimer>()->Visible());
  EXPECT_EQ(ColorsOf(*forms.loaded<frmTimer>()), alarm);
  forms.Reset();
  PickMenu(forms.MenuWindow().mnuReApendColors);
  ASSERT_NE(forms.loaded<frmTimer>(), nullptr);
  EXPECT_EQ(ColorsOf(*forms.loaded<frmTimer>()), configured);
}

// ---- The labels' mouse ----

// With the real mouse on each label: a left press carries the window with the pointer and opens
// no menu; a right press opens the menu over the window at once, and the window stays put while
// the pointer moves on with the button held.
TEST_F(TimerWindow, ALeftPressOnALabelDragsTheWindowAndARightPressOnlyOpensTheMenu) {
  frmTimer& t = forms.get<frmTimer>();
  t.Show();
  int popups = 0;
  HWND over = nullptr;
  toolkit::SetPopupHook([&](HMENU, HWND owner) {
    ++popups;
    over = owner;
    SetTimer(nullptr, 0, 100, &EndTheMenu);
  });
  g_captionPresses.clear();
  HHOOK hook =
      SetWindowsHookExA(WH_CALLWNDPROC, &WatchCaptionPresses, nullptr, GetCurrentThreadId());
  for (toolkit::Label* label : {&t.lblCountDown, &t.TimerTime}) {
    SCOPED_TRACE(label == &t.lblCountDown ? "lblCountDown" : "TimerTime");
    const RECT start = ScreenRectOf(t.Hwnd());
    PressCarryRelease(CentreOf(label->Hwnd()), false, 40, 30, t.Hwnd());
    RECT r = ScreenRectOf(t.Hwnd());
    EXPECT_EQ(r.left - start.left, 40);
    EXPECT_EQ(r.top - start.top, 30);
    EXPECT_EQ(g_captionPresses, std::vector<HWND>{t.Hwnd()});
    EXPECT_EQ(popups, 0);

    PressCarryRelease(CentreOf(label->Hwnd()), true, 40, 30, t.Hwnd());
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(over, t.Hwnd());
    EXPECT_EQ(g_captionPresses, std::vector<HWND>{t.Hwnd()}) << "no second drag";
    const RECT after = ScreenRectOf(t.Hwnd());
    EXPECT_EQ(after.left, r.left);
    EXPECT_EQ(after.top, r.top);
    popups = 0;
    g_captionPresses.clear();
  }
  UnhookWindowsHookEx(hook);
  toolkit::SetPopupHook(nullptr);
  testing_support::PumpFor(50);
}

// ---- The countdown ----

TEST_F(TimerWindow, TicksShowTheTimeLeftFromTheClock) {
  SetNow(2024, 1, 1, 10, 7, 30);
  frmTimer& t = Restart("15");
  EXPECT_TRUE(t.tmrDisplayTime.Enabled());
  EXPECT_EQ(t.PeriodMinutes, 15);
  EXPECT_EQ(t.lblCountDown.Caption(), "");  // nothing until the first tick
  Tick(t);
  EXPECT_EQ(t.lblCountDown.Caption(), "07:30");

  struct Step {
    const char* frame;
    int hour, minute, second;
    const char* shown;
  } steps[] = {
      {"15", 10, 14, 59, "00:01"}, {"15", 10, 15, 0, "15:00"}, {" 15", 10, 15, 1, "14:59"},
      {"7", 10, 7, 30, "05:30"},   {"60", 10, 7, 30, "52:30"}, {"90", 10, 7, 30, "22:30"},
      {"2.5", 10, 0, 0, "02:00"},  {"3.5", 10, 0, 1, "03:59"}, {"546", 0, 0, 0, "42:00"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message()
                 << s.frame << " at " << s.hour << ":" << s.minute << ":" << s.second);
    SetNow(2024, 1, 1, s.hour, s.minute, s.second);
    Restart(s.frame);
    Tick(t);
    EXPECT_EQ(t.lblCountDown.Caption(), s.shown);
  }
}

TEST_F(TimerWindow, TheTimerTicksOnItsOwnAndAStopKeepsTheLastDisplay) {
  SetNow(2024, 1, 1, 10, 14, 59);
  frmTimer& t = Restart("15");
  testing_support::PumpFor(700);
  EXPECT_EQ(t.lblCountDown.Caption(), "00:01");
  t.cmdStopTimer();
  EXPECT_FALSE(t.tmrDisplayTime.Enabled());
  SetNow(2024, 1, 1, 10, 15, 0);
  testing_support::PumpFor(400);
  Tick(t);  // a late expiry of a stopped timer does nothing
  EXPECT_EQ(t.lblCountDown.Caption(), "00:01");
}

// The texts that give no frame to count: no number (the chooser's placeholder), none, negative,
// too long for the tick's 16 bits, and beyond 16 bits altogether.
const char* const kNoFrameTexts[] = {"Time Frames", "0", "-5", "547", "40000", "-40000"};

TEST_F(TimerWindow, ARestartWithNoFrameGoesOnWithTheLastFrameFromTheReferenceItReads) {
  SetNow(2024, 1, 1, 10, 7, 30);
  frmTimer& t = Restart("15");
  Tick(t);
  ASSERT_EQ(t.lblCountDown.Caption(), "07:30");
  for (const char* text : kNoFrameTexts) {
    SCOPED_TRACE(text);
    Restart("15");
    // A reference picked since: the restart reads it, as any restart does.
    forms.get<frmReference>().DTPicker1.SetValue(Stamp(2024, 1, 1, 10, 1, 40));
    Restart(text);
    EXPECT_TRUE(t.tmrDisplayTime.Enabled());
    EXPECT_EQ(t.PeriodMinutes, 15);
    EXPECT_EQ(t.ReferenceTime.wMinute, 1);
    EXPECT_EQ(t.ReferenceTime.wSecond, 40);
    Tick(t);
    EXPECT_EQ(t.lblCountDown.Caption(), "09:10");
    forms.unload<frmReference>();  // back to the stored reference
  }
  // The frame carried on is the last one that counted, and a real frame counts again at once.
  Restart("30");
  Restart("Time Frames");
  Restart("Time Frames");
  EXPECT_EQ(t.PeriodMinutes, 30);
  Tick(t);
  EXPECT_EQ(t.lblCountDown.Caption(), "22:30");
  SetNow(2024, 1, 1, 10, 7, 31);
  Restart("15");
  Tick(t);
  EXPECT_EQ(t.lblCountDown.Caption(), "07:29");

  // A countdown window loaded afresh has counted nothing yet: such a restart shows nothing.
  forms.unload<frmTimer>();
  frmTimer& fresh = Restart("Time Frames");
  EXPECT_FALSE(fresh.tmrDisplayTime.Enabled());
  EXPECT_EQ(fresh.PeriodMinutes, 0);
  testing_support::PumpFor(300);
  EXPECT_EQ(fresh.lblCountDown.Caption(), "");
}

TEST_F(TimerWindow, TheChoosersStartWithNoFrameStartsNothingAndLeavesTheDisplay) {
  SetNow(2024, 1, 1, 10, 7, 30);
  frmTimer& t = Restart("15");
  Tick(t);
  ASSERT_EQ(t.lblCountDown.Caption(), "07:30");
  for (const char* text : kNoFrameTexts) {
    SCOPED_TRACE(text);
    Restart("15");
    forms.get<frmStart>().Combo1.SetText(text);
    t.cmdStopTimer();
    t.cmdStartTimer(frmTimer::StartKind::kStart);
    EXPECT_FALSE(t.tmrDisplayTime.Enabled());
    Tick(t);
    testing_support::PumpFor(300);
    EXPECT_EQ(t.lblCountDown.Caption(), "07:30");
  }
}

// The alerts as the tick raises them, heard through the sound seam: the balloon and the colour
// flash are switched off, so the sound is the one alert that runs.
class TickAlerts : public TimerWindow {
 protected:
  void SetUp() override {
    TimerWindow::SetUp();
    dir.WriteBytes("balloon.cfg", "\r\n");
    dir.WriteBytes("AColors.cfg", "\r\n");
    countdown::SetSoundHandler([this](const std::string&, unsigned) { ++sounds; });
  }
  // Ticks four times at each second from..to (inclusive), as the 250 ms timer does.
  void TickThrough(frmTimer& t, int hour, int minute, int fromSecond, int toSecond) {
    for (int s = fromSecond; s <= toSecond; ++s) {
      clock.SetTime(hour, minute, s);
      for (int i = 0; i < 4 && forms.loaded<frmTimer>(); ++i) Tick(t);
    }
  }
  int sounds = 0;
};

TEST_F(TickAlerts, TheMatchingSecondRaisesTheAlertsOnce) {
  SetNow(2024, 1, 1, 10, 14, 38);
  frmTimer& t = Restart("15");
  TickThrough(t, 10, 14, 38, 39);
  EXPECT_EQ(sounds, 0);
  TickThrough(t, 10, 14, 40, 40);
  EXPECT_EQ(t.lblCountDown.Caption(), "00:20");
  EXPECT_EQ(sounds, 1);
  TickThrough(t, 10, 14, 41, 59);
  TickThrough(t, 10, 15, 0, 30);
  EXPECT_EQ(sounds, 1);
  TickThrough(t, 10, 29, 35, 45);  // the next frame's
  EXPECT_EQ(sounds, 2);
}

TEST_F(TickAlerts, A90MinuteFrameRaisesThemTwice) {
  // From the stored reference a 90-minute frame runs from 00:00 to 01:30.
  SetNow(2024, 1, 1, 0, 0, 0);
  frmTimer& t = Restart("90");
  TickThrough(t, 0, 29, 35, 45);  // 1:00:20 left, shown as 00:20
  EXPECT_EQ(sounds, 1);
  TickThrough(t, 1, 29, 35, 45);
  EXPECT_EQ(sounds, 2);
  TickThrough(t, 1, 59, 35, 45);  // the next frame's first
  EXPECT_EQ(sounds, 3);
}

TEST_F(TickAlerts, AnOffsetBelowTenMatchesInEitherFormAndOneOfSixtyOrMoreNever) {
  struct Case {
    const char* offset;
    int sounds;
  } cases[] = {{"05", 1}, {"5", 1}, {"9", 1}, {"60", 0}, {"120", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    sounds = 0;
    AlertSeconds = c.offset;
    SetNow(2024, 1, 1, 10, 13, 50);
    frmTimer& t = Restart("15");
    TickThrough(t, 10, 13, 50, 59);
    TickThrough(t, 10, 14, 0, 59);
    EXPECT_EQ(sounds, c.sounds);
  }
}

TEST_F(TickAlerts, AWindowUnloadedDuringTheAlertsIsLeftAlone) {
  // The colour flash is on this time; it would come after the sound.
  dir.WriteBytes("AColors.cfg", "On\r\n");
  countdown::SetSoundHandler([this](const std::string&, unsigned) {
    ++sounds;
    forms.unload<frmTimer>();
  });
  SetNow(2024, 1, 1, 10, 14, 40);
  frmTimer& t = Restart("15");
  Tick(t);
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
  // No colour flash on the gone window, then or later.
  EXPECT_NE(t.lblCountDown.ForeColor(), kAlarmText);
  clock.Advance(3000);
  testing_support::PumpFor(50);
  EXPECT_NE(t.lblCountDown.ForeColor(), kAlarmText);
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
}

TEST_F(TickAlerts, TheCountdownTicksOnWhileTheFlashRuns) {
  dir.WriteBytes("AColors.cfg", "On\r\n");
  SetNow(2024, 1, 1, 10, 14, 40);
  frmTimer& t = Restart("15");
  auto flashStep = [&] {
    clock.Advance(200);
    SendMessageA(t.Hwnd(), WM_TIMER, t.tmrAlerts.Id(), 0);
  };
  // With the balloon off the flash starts at the matching tick, which ends at once.
  Tick(t);
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(t.lblCountDown.Caption(), "00:20");
  EXPECT_EQ(t.lblCountDown.ForeColor(), kAlarmText);
  // Every tick between the flash's steps shows the time as it is, and the flash goes on.
  std::string shown, alarm;
  for (int second = 41; second <= 43; ++second) {
    for (int i = 0; i < 4; ++i) {
      clock.SetTime(10, 14, second);
      Tick(t);
      shown += t.lblCountDown.Caption() + " ";
      alarm += t.lblCountDown.ForeColor() == kAlarmText ? 'A' : 'C';
      flashStep();
    }
  }
  EXPECT_EQ(shown, "00:19 00:19 00:19 00:19 00:18 00:18 00:18 00:18 00:17 00:17 00:17 00:17 ");
  EXPECT_EQ(alarm, "ACACACACACAC");
  EXPECT_EQ(sounds, 1);
}

// ---- A look at the window ----

TEST_F(TimerWindow, CountingOnScreen) {
  SetNow(2024, 1, 1, 10, 7, 30);
  frmTimer& t = Restart("15");
  forms.get<frmStart>();  // the chooser's start would show the window now
  t.TimerTime.SetCaption("15 Min");
  t.Show();
  Tick(t);
  testing_support::PumpFor(200);
  UpdateWindow(t.Hwnd());

  const Shot shot(t.Hwnd(), Shot::From::kScreen);
  ASSERT_TRUE(shot.copied);
  const int w = shot.w, h = shot.Height();
  // The corner of the upper label is its background; the digits stand in its middle.
  EXPECT_EQ(shot.At(1, 1), t.lblCountDown.BackColor());
  int inked = 0;
  for (int x = 0; x < w; ++x) {
    if (shot.At(x, toolkit::ToPixelsY(315) / 2) == t.lblCountDown.ForeColor()) ++inked;
  }
  EXPECT_GT(inked, 0);

  // Kept under the temporary folder for a person to look at; never in the source tree.
  BITMAPINFOHEADER bih = {sizeof bih, w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  const DWORD stride = (static_cast<DWORD>(w) * 3 + 3) & ~3u;
  std::vector<char> pixels(stride * static_cast<DWORD>(h));
  GetDIBits(testing_support::MemoryDC().get(), shot.Bitmap(), 0, static_cast<UINT>(h),
            pixels.data(), reinterpret_cast<BITMAPINFO*>(&bih), DIB_RGB_COLORS);
  BITMAPFILEHEADER bfh = {};
  bfh.bfType = 0x4D42;
  bfh.bfOffBits = sizeof bfh + sizeof bih;
  bfh.bfSize = bfh.bfOffBits + static_cast<DWORD>(pixels.size());
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string path = std::string(temp) + "keldmark-countdown.bmp";
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD wrote = 0;
  WriteFile(file, &bfh, sizeof bfh, &wrote, nullptr);
  WriteFile(file, &bih, sizeof bih, &wrote, nullptr);
  WriteFile(file, pixels.data(), static_cast<DWORD>(pixels.size()), &wrote, nullptr);
  CloseHandle(file);
  EXPECT_EQ(t.lblCountDown.Caption(), "07:30");
}

}  // namespace
