// The control panel: its window, the fill from the configuration files, the colour swatches and
// the colour dialog behind them, Find, Refresh, Cancel, and Ok's save gate, writes and marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Forms.h"
#include "config/Config.h"
#include "countdown/Balloon.h"
#include "countdown/Sound.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "settings/Module1.h"
#include "settings/frmControlP.h"
#include "settings/frmMinE.h"
#include "settings/frmSecE.h"
#include "settings/frmSound.h"
#include "startup/frmOops.h"
#include "startup/frmSplash.h"
#include "support/ProgramSandbox.h"
#include "support/RealMouse.h"
#include "support/TestSupport.h"
#include "toolkit/Twips.h"
#include "tray/frmMenu.h"

namespace {

const std::string kDefaultSound(config::DefaultSoundFile);

bool RepairShown() {
  frmOops* oops = forms.loaded<frmOops>();
  return oops && oops->Visible();
}

bool IsTopmost(const toolkit::Form& f) {
  return (GetWindowLongA(f.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

uint32_t Address(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// The colour record every swatch hands over: nine 32-bit fields, CC_SOLIDCOLOR alone, black on
// entry whatever the swatch shows.
std::array<uint8_t, 36> WantColorRecord(HWND owner, const void* custom) {
  const uint32_t fields[9] = {36, Address(owner), 0, 0, Address(custom), 0x80, 0, 0, 0};
  std::array<uint8_t, 36> r{};
  std::memcpy(r.data(), fields, sizeof fields);
  return r;
}

// The four colour rows: the swatch, its text box, the file and the countdown window's colour.
struct ColorRowCase {
  const char* name;
  toolkit::CommandButton frmControlP::*swatch;
  toolkit::TextBox frmControlP::*box;
  std::string file;
  std::function<COLORREF(const frmTimer&)> live;
};
const ColorRowCase kColorRows[] = {
    {"Timerback", &frmControlP::Timerback, &frmControlP::Text1, "Colors\\TimeBack.txt",
     [](const frmTimer& t) { return t.lblCountDown.BackColor(); }},
    {"Timerfont", &frmControlP::Timerfont, &frmControlP::Text2, "Colors\\TimeFont.txt",
     [](const frmTimer& t) { return t.lblCountDown.ForeColor(); }},
    {"TimeBack", &frmControlP::TimeBack, &frmControlP::Text3, "Colors\\TimeNBack.txt",
     [](const frmTimer& t) { return t.TimerTime.BackColor(); }},
    {"TimeFont", &frmControlP::TimeFont, &frmControlP::Text4, "Colors\\TimeNFont.txt",
     [](const frmTimer& t) { return t.TimerTime.ForeColor(); }},
};

// The eleven files Ok writes, with their bytes after Ok on the default configuration.
struct SavedFile {
  std::string name;
  std::string bytes;
};
const std::vector<SavedFile> kDefaultSave = {
    {"Colors\\TimeFont.txt", "\"0,0,0\"\r\n"},
    {"Colors\\TimeBack.txt", "\"12632256\"\r\n"},
    {"Colors\\TimeNFont.txt", "\"0,0,0\"\r\n"},
    {"Colors\\TimeNBack.txt", "\"12632256\"\r\n"},
    {"ontop.cfg", "1\r\n"},
    {"sound.cfg", "1\r\n"},
    {"balloon.cfg", "1\r\n"},
    {"Sound.txt", kDefaultSound + "\r\n"},
    {"verify.cfg", "On\r\n"},
    {"AColors.cfg", "On\r\n"},
    {"alertTime.txt", "20\r\n"},
};

struct Marks {
  bool onTop, normal, disBalloon, disSound, disColors;
  bool operator==(const Marks&) const = default;
};
Marks MenuMarks() {
  frmMenu& m = forms.MenuWindow();
  return {m.mnuOnTop.Checked(), m.mnuNormal.Checked(), m.mnuDisBalloon.Checked(),
          m.mnuDisSound.Checked(), m.mnuDisColors.Checked()};
}
void PrintTo(const Marks& m, std::ostream* os) {
  *os << "{onTop " << m.onTop << ", normal " << m.normal << ", disBalloon " << m.disBalloon
      << ", disSound " << m.disSound << ", disColors " << m.disColors << "}";
}

// The five check boxes in the order of their rows.
struct Checks {
  int balloon, sound, colors, onTop, verify;
  bool operator==(const Checks&) const = default;
};
Checks ChecksOf(const frmControlP& p) {
  return {p.Check1.Value(), p.Check2.Value(), p.Check5.Value(), p.Check3.Value(), p.Check4.Value()};
}
void SetChecks(frmControlP& p, const Checks& c) {
  p.Check1.SetValue(c.balloon);
  p.Check2.SetValue(c.sound);
  p.Check5.SetValue(c.colors);
  p.Check3.SetValue(c.onTop);
  p.Check4.SetValue(c.verify);
}
void PrintTo(const Checks& c, std::ostream* os) {
  *os << "{balloon " << c.balloon << ", sound " << c.sound << ", colors " << c.colors << ", onTop "
      << c.onTop << ", verify " << c.verify << "}";
}

// The texts of the boxes, Text1 to Text4, Text9 and Text11.
struct Boxes {
  std::string text1, text2, text3, text4, text9, text11;
  bool operator==(const Boxes&) const = default;
};
Boxes BoxesOf(const frmControlP& p) {
  return {p.Text1.Text(), p.Text2.Text(), p.Text3.Text(),
          p.Text4.Text(), p.Text9.Text(), p.Text11.Text()};
}
void PrintTo(const Boxes& b, std::ostream* os) {
  *os << "{" << b.text1 << " | " << b.text2 << " | " << b.text3 << " | " << b.text4 << " | "
      << b.text9 << " | " << b.text11 << "}";
}
const Boxes kDefaultBoxes = {"12632256", "0,0,0", "12632256", "0,0,0", kDefaultSound, "20"};
const Checks kAllOn = {1, 1, 1, 1, 1};

class ControlPanel : public ::testing::Test {
 protected:
  void SetUp() override { dir.WriteDefaults(); }
  void TearDown() override {
    SetColorDialogForTesting(nullptr);
    SetOpenFileDialogForTesting(nullptr);
    SetDialogErrorForTesting(nullptr);
  }

  // The menu command "Control Panel", as a pick arrives.
  static frmControlP& Open() {
    Pick(&frmMenu::mnuConfiguration);
    return *forms.loaded<frmControlP>();
  }
  static void Pick(toolkit::MenuItem frmMenu::*item) {
    frmMenu& menu = forms.MenuWindow();
    SendMessageA(menu.Hwnd(), WM_COMMAND, (menu.*item).Id(), 0);
  }

  // The colour dialog answers with a pick (TRUE) or a cancel (nullopt), and every record it is
  // handed is checked against the one a swatch of the panel must give.
  void AnswerColor(std::optional<COLORREF> pick) {
    SetColorDialogForTesting([this, pick](CHOOSECOLORA& cc) -> BOOL {
      ++colorDialogs;
      std::array<uint8_t, 36> got{};
      std::memcpy(got.data(), &cc, got.size());
      frmControlP* panel = forms.loaded<frmControlP>();
      EXPECT_EQ(got, WantColorRecord(panel ? panel->Hwnd() : nullptr, cc.lpCustColors));
      EXPECT_EQ(std::vector<COLORREF>(cc.lpCustColors, cc.lpCustColors + 16),
                std::vector<COLORREF>(16, 0));
      if (!pick) return FALSE;
      cc.rgbResult = *pick;
      return TRUE;
    });
    SetDialogErrorForTesting([] { return 0; });
  }

  testing_support::ScratchConfigDir dir;
  testing_support::MsgBoxRecorder boxes;
  int colorDialogs = 0;
  // The real sound, unless a case hears it, and the real shell.
  testing_support::ProgramSandbox program{{.sound = nullptr, .shell = nullptr}};
};

TEST_F(ControlPanel, WindowAsDesigned) {
  frmControlP& p = Open();
  HWND h = p.Hwnd();
  ASSERT_TRUE(p.Visible());
  char caption[64] = {};
  GetWindowTextA(h, caption, sizeof caption);
  EXPECT_STREQ(caption, "Control Panel");
  LONG style = GetWindowLongA(h, GWL_STYLE);
  LONG ex = GetWindowLongA(h, GWL_EXSTYLE);
  EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(style & WS_SYSMENU);  // the close box
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_EQ(p.BackColor(), 0x00C0C0C0u);
  const int tx = toolkit::TwipsPerPixelX(), ty = toolkit::TwipsPerPixelY();
  RECT cr;
  GetClientRect(h, &cr);
  EXPECT_EQ(cr.right, 3165 / tx);
  EXPECT_EQ(cr.bottom, 6090 / ty);
  // No countdown window on the screen: the middle of the screen.
  RECT wr;
  GetWindowRect(h, &wr);
  EXPECT_NEAR((wr.left + wr.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((wr.top + wr.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

  // Everything the user sees, top to bottom; a null text is no text to check.
  enum Kind { kBand, kRowLabel, kSwatch, kWhiteButton, kCheck, kBox };
  struct Row {
    toolkit::Control* c;
    Kind kind;
    const char* text;
    int top;
    const char* tip;
  } rows[] = {
      {&p.lblColors, kBand, "Colors Configuration.", 0, ""},
      {&p.Text1, kBox, nullptr, 350, "Enter decimal or HEX Values without \"\""},
      {&p.Timerback, kSwatch, "", 350, "Timer background color"},
      {&p.lblTimerBackground, kRowLabel, "Timer Background", 380, ""},
      {&p.Text2, kBox, nullptr, 720, "Enter decimal or HEX Values without \"\""},
      {&p.Timerfont, kSwatch, "", 720, "Timer font color"},
      {&p.lblTimerFont, kRowLabel, "Timer Font", 750, ""},
      {&p.Text3, kBox, nullptr, 1080, "Enter decimal or HEX Values without \"\""},
      {&p.TimeBack, kSwatch, "", 1080, "Time background color"},
      {&p.lblTimeBackground, kRowLabel, "Time Background", 1110, ""},
      {&p.Text4, kBox, nullptr, 1440, "Enter decimal or HEX Values without \"\""},
      {&p.TimeFont, kSwatch, "", 1440, "Time font color"},
      {&p.lblTimeFont, kRowLabel, "Time Font", 1470, ""},
      {&p.lblProperties, kBand, "Propertys Configuration", 1800, ""},
      {&p.lblBalloonAlert, kRowLabel, "Balloon Alert", 2160, ""},
      {&p.Check1, kCheck, "Checked = On", 2160, ""},
      {&p.lblSoundAlert, kRowLabel, "Sound Alert", 2520, ""},
      {&p.Check2, kCheck, "Checked = On", 2520, ""},
      {&p.lblColorAlert, kRowLabel, "Color Alert", 2880, ""},
      {&p.Check5, kCheck, "Checked = On", 2880, ""},
      {&p.lblWindowOnTop, kRowLabel, "Window On Top", 3240, ""},
      {&p.Check3, kCheck, "Checked = On", 3240, ""},
      {&p.lblVerifyConfig, kRowLabel, "Verify Config", 3600, ""},
      {&p.Check4, kCheck, "Checked = On", 3600, ""},
      {&p.lblAlertTime, kRowLabel, "Alert Time", 3960, ""},
      {&p.Text11, kBox, nullptr, 3960, ""},
      {&p.lblInSeconds, kRowLabel, "In Seconds", 3990, ""},
      {&p.lblMinutesEditor, kRowLabel, "Minutes Editor", 4320, ""},
      {&p.MinE, kWhiteButton, "Open", 4320, ""},
      {&p.lblSecondsEditor, kRowLabel, "Seconds Editor", 4680, ""},
      {&p.Command4, kWhiteButton, "Open", 4680, ""},
      {&p.lblSoundFile, kRowLabel, "Sound File Location", 5040, ""},
      {&p.find, kWhiteButton, "Find", 5040, ""},
      {&p.Command5, kWhiteButton, "Open", 5040, ""},
      {&p.Text9, kBox, nullptr, 5280, "Directory path of .wav file"},
      {&p.Command1, kWhiteButton, "Ok", 5760, ""},
      {&p.cmdRef, kWhiteButton, "Refresh", 5760, "Refresh content"},
      {&p.Command2, kWhiteButton, "Cancel", 5760, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text ? r.text : "a text box");
    EXPECT_TRUE(IsWindowVisible(r.c->Hwnd()));
    RECT rc;
    GetWindowRect(r.c->Hwnd(), &rc);
    MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(rc.top, r.top / ty);
    // Inside the window: nothing is cut off at the right or the bottom.
    EXPECT_GE(rc.left, 0);
    EXPECT_LE(rc.right, cr.right);
    EXPECT_LE(rc.bottom, cr.bottom);
    EXPECT_EQ(r.c->ToolTipText(), r.tip);
    if (r.text) {
      char text[64] = {};
      GetWindowTextA(r.c->Hwnd(), text, sizeof text);
      EXPECT_STREQ(text, r.text);
    }
    switch (r.kind) {
      case kBand:
        EXPECT_EQ(rc.left, 0);
        EXPECT_EQ(rc.right, cr.right);
        EXPECT_EQ(r.c->BackColor(), 0x00808080u);
        EXPECT_EQ(r.c->ForeColor(), 0x00E0E0E0u);
        EXPECT_EQ(r.c->GetFont(), (toolkit::Font{"Arial", 12, true}));
        break;
      case kRowLabel:
      case kCheck:
        EXPECT_EQ(r.c->BackColor(), 0x00C0C0C0u);
        EXPECT_EQ(r.c->ForeColor(), 0x00404040u);
        break;
      case kWhiteButton:
        EXPECT_TRUE(static_cast<toolkit::CommandButton*>(r.c)->Graphical());
        EXPECT_EQ(r.c->BackColor(), 0x00FFFFFFu);
        EXPECT_EQ(r.c->GetFont(), (toolkit::Font{"Arial", 8.25}));
        break;
      case kSwatch:
        EXPECT_TRUE(static_cast<toolkit::CommandButton*>(r.c)->Graphical());
        break;
      case kBox:
        break;
    }
  }
  // The colour rows: box, swatch, caption from left to right; the other rows caption first.
  auto left = [&](const toolkit::Control& c) {
    RECT rc;
    GetWindowRect(c.Hwnd(), &rc);
    return rc.left;
  };
  EXPECT_LT(left(p.Text1), left(p.Timerback));
  EXPECT_LT(left(p.Timerback), left(p.lblTimerBackground));
  EXPECT_LT(left(p.lblBalloonAlert), left(p.Check1));
  EXPECT_LT(left(p.find), left(p.Command5));
  RECT path;
  GetWindowRect(p.Text9.Hwnd(), &path);
  EXPECT_EQ(path.right - path.left, cr.right);  // the full width

  // The strip behind the three buttons at the bottom, under them.
  RECT strip;
  GetWindowRect(p.lblButtonStrip.Hwnd(), &strip);
  MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&strip), 2);
  EXPECT_EQ(p.lblButtonStrip.Caption(), "");
  EXPECT_EQ(p.lblButtonStrip.BackColor(), 0x00808080u);
  EXPECT_EQ(strip.right, cr.right);
  EXPECT_EQ(strip.bottom, cr.bottom);
  RECT ok;
  GetWindowRect(p.Command1.Hwnd(), &ok);
  MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&ok), 2);
  EXPECT_LT(strip.top, ok.top);
  POINT inOk = {(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2};
  EXPECT_EQ(ChildWindowFromPoint(h, inOk), p.Command1.Hwnd());
}

// The countdown window stays above every other window while it is on top: the panel opens in
// the middle of the screen, out from under it wherever the user is likely to find it.
TEST_F(ControlPanel, OpensInTheMiddleOfTheScreenNotUnderTheCountdownWindow) {
  MONITORINFO mi = {};
  mi.cbSize = sizeof mi;
  GetMonitorInfoA(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &mi);
  const RECT work = mi.rcWork;
  struct Case {
    const char* what;
    bool shown;
    int left, top;  // the countdown window's place, in twips
  } cases[] = {
      {"hidden", false, 1000, 1000},
      {"off the middle", true, 7000, 6000},
      {"at its defaults near the top-left corner", true, 1000, 1000},
      {"at the design place near the right edge", true, 13110, 2595},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmTimer& timer = forms.get<frmTimer>();
    timer.Move(c.left, c.top);
    if (c.shown) timer.Show();
    frmControlP& p = Open();
    RECT pr, tr, both;
    GetWindowRect(p.Hwnd(), &pr);
    GetWindowRect(timer.Hwnd(), &tr);
    EXPECT_NEAR((pr.left + pr.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((pr.top + pr.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    if (c.shown) {
      EXPECT_FALSE(IntersectRect(&both, &pr, &tr));
    }
    EXPECT_GE(pr.left, work.left);
    EXPECT_GE(pr.top, work.top);
    EXPECT_LE(pr.right, work.right);
    EXPECT_LE(pr.bottom, work.bottom);
    forms.Reset();
  }
}

TEST_F(ControlPanel, FillsTheBoxesFromTheFilesAndTheSwatchesFromTheCountdownWindow) {
  struct Case {
    const char* what;
    std::function<void()> before;
    std::array<COLORREF, 4> swatches;  // Timerback, Timerfont, TimeBack, TimeFont
  } cases[] = {
      {"default configuration", [] {}, {0x00C0C0C0, 0, 0x00C0C0C0, 0}},
      // The alarm colours stay on the countdown window until the colours are applied again.
      {"after Emergency Fix", [] { Pick(&frmMenu::mnuDefault); }, {0, 8454143, 0, 8454143}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    const auto before = dir.Snapshot();
    frmControlP& p = Open();
    EXPECT_EQ(BoxesOf(p), kDefaultBoxes);
    EXPECT_EQ(ChecksOf(p), kAllOn);
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(kColorRows[i].name);
      EXPECT_EQ((p.*kColorRows[i].swatch).BackColor(), c.swatches[i]);
    }
    // The countdown window was loaded for its colours, and not shown.
    frmTimer* timer = forms.loaded<frmTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->Visible());
    EXPECT_FALSE(RepairShown());
    EXPECT_EQ(dir.Snapshot(), before);
    EXPECT_TRUE(boxes.texts.empty());
    forms.Reset();
  }
}

TEST_F(ControlPanel, ALoaderThatFindsFilesMissingCallsTheRepair) {
  struct Case {
    const char* what;
    std::function<void(const testing_support::ScratchConfigDir&)> damage;
    Boxes want;
    Checks checks;
  } cases[] = {
      {"sound.cfg missing", [](auto& d) { d.Delete("sound.cfg"); }, kDefaultBoxes, {1, 0, 1, 1, 1}},
      {"alertTime.txt missing",
       [](auto& d) { d.Delete("alertTime.txt"); },
       {"12632256", "0,0,0", "12632256", "0,0,0", kDefaultSound, ""},
       kAllOn},
      {"one colour file missing",
       [](auto& d) { d.Delete("Colors\\TimeNFont.txt"); },
       {"12632256", "0,0,0", "12632256", "", kDefaultSound, "20"},
       kAllOn},
      // Nothing to show for the colours and the sound: those boxes keep their design texts,
      // while the switches and the offset still fill.
      {"colours and sound all empty",
       [](auto& d) {
         for (const char* f : {"Colors\\TimeFont.txt", "Colors\\TimeBack.txt",
                               "Colors\\TimeNFont.txt", "Colors\\TimeNBack.txt", "Sound.txt"}) {
           d.WriteBytes(f, "\r\n");
         }
         d.WriteBytes("balloon.cfg", "\r\n");
       },
       {"", "", "", "", kDefaultSound, "20"},
       {0, 1, 1, 1, 1}},
      // Without "Colors\" no file is read at all.
      {"Colors missing",
       [](auto& d) {
         for (const char* f : {"Colors\\TimeFont.txt", "Colors\\TimeBack.txt",
                               "Colors\\TimeNFont.txt", "Colors\\TimeNBack.txt"}) {
           d.Delete(f);
         }
         RemoveDirectoryA((d.Path() + "Colors").c_str());
       },
       {"", "", "", "", kDefaultSound, ""},
       {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteDefaults();
    c.damage(dir);
    frmControlP& p = Open();
    EXPECT_TRUE(RepairShown());
    EXPECT_EQ(BoxesOf(p), c.want);
    EXPECT_EQ(ChecksOf(p), c.checks);
    // The panel stays up for now; the repair closes it when it starts its work.
    EXPECT_TRUE(p.Visible());
    forms.Reset();
  }
}

TEST_F(ControlPanel, OkStraightAwayWritesTheElevenFilesAndCloses) {
  frmControlP& p = Open();
  auto before = dir.Snapshot();
  p.Command1.PerformClick();
  for (const SavedFile& f : kDefaultSave) {
    EXPECT_EQ(dir.ReadBytes(f.name), f.bytes) << f.name;
  }
  // Nothing else is touched.
  std::vector<std::pair<std::string, std::string>> rest;
  for (const auto& entry : before) {
    bool saved = false;
    for (const SavedFile& f : kDefaultSave) saved = saved || f.name == entry.first;
    if (!saved) rest.push_back(entry);
  }
  auto after = dir.Snapshot();
  for (const auto& entry : rest) {
    EXPECT_NE(std::find(after.begin(), after.end(), entry), after.end()) << entry.first;
  }
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(forms.loaded<frmControlP>(), nullptr);
  EXPECT_EQ(MenuMarks(), (Marks{true, false, false, false, false}));
  EXPECT_EQ(AlertSeconds, "20");
  EXPECT_FALSE(RepairShown());
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ControlPanel, OkWritesEachSwitchAndSetsItsMark) {
  struct Case {
    const char* what;
    Checks checks;
    std::vector<SavedFile> files;  // the switch files that differ from the default save
    Marks marks;
  } cases[] = {
      {"Balloon Alert off",
       {0, 1, 1, 1, 1},
       {{"balloon.cfg", "\r\n"}},
       {true, false, true, false, false}},
      {"Sound Alert off",
       {1, 0, 1, 1, 1},
       {{"sound.cfg", "\r\n"}},
       {true, false, false, true, false}},
      {"Color Alert off",
       {1, 1, 0, 1, 1},
       {{"AColors.cfg", "\r\n"}},
       {true, false, false, false, true}},
      {"Window On Top off",
       {1, 1, 1, 0, 1},
       {{"ontop.cfg", "\r\n"}},
       {false, true, false, false, false}},
      {"Verify Config off",
       {1, 1, 1, 1, 0},
       {{"verify.cfg", "\r\n"}},
       {true, false, false, false, false}},
      {"all off",
       {0, 0, 0, 0, 0},
       {{"balloon.cfg", "\r\n"},
        {"sound.cfg", "\r\n"},
        {"AColors.cfg", "\r\n"},
        {"ontop.cfg", "\r\n"},
        {"verify.cfg", "\r\n"}},
       {false, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteDefaults();
    frmControlP& p = Open();
    SetChecks(p, c.checks);
    p.Command1.PerformClick();
    for (SavedFile want : kDefaultSave) {
      for (const SavedFile& changed : c.files) {
        if (changed.name == want.name) want.bytes = changed.bytes;
      }
      EXPECT_EQ(dir.ReadBytes(want.name), want.bytes) << want.name;
    }
    EXPECT_EQ(MenuMarks(), c.marks);
    // Opened again, the panel shows what was saved.
    EXPECT_EQ(ChecksOf(Open()), c.checks);
    forms.Reset();
  }
}

TEST_F(ControlPanel, VerifyConfigOffMakesTheNextStartOpenTheChooserAtOnce) {
  frmControlP& p = Open();
  p.Check4.SetValue(0);
  p.Command1.PerformClick();
  EXPECT_EQ(dir.ReadBytes("verify.cfg"), "\r\n");
  forms.Reset();
  // The next start.
  forms.StartupWindow();
  frmStart* chooser = forms.loaded<frmStart>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->Visible());
  EXPECT_EQ(forms.loaded<frmSplash>(), nullptr);
}

TEST_F(ControlPanel, OkSavesWhenAnyOfItsElevenPathsIsThere) {
  struct Case {
    const char* what;
    std::vector<std::string> keep;  // the files left when Ok is clicked
    bool keepColors;                // the "Colors" directory too
    bool saves;
  } cases[] = {
      {"only BalloonIcon.cfg", {"BalloonIcon.cfg"}, true, true},
      {"only BalloonIcon.cfg, no Colors", {"BalloonIcon.cfg"}, false, true},
      {"only alertTime.txt", {"alertTime.txt"}, true, true},
      // The colour alert's switch is not one of them.
      {"only AColors.cfg", {"AColors.cfg"}, true, false},
      {"none", {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteDefaults();
    frmControlP& p = Open();
    ASSERT_FALSE(RepairShown());
    // Everything goes, behind the open panel's back, but what the case keeps.
    dir.WriteBytes("BalloonIcon.cfg", "");
    for (const auto& entry : dir.Snapshot()) {
      if (entry.second == "<dir>") continue;
      if (std::find(c.keep.begin(), c.keep.end(), entry.first) == c.keep.end()) {
        dir.Delete(entry.first);
      }
    }
    if (!c.keepColors) RemoveDirectoryA((dir.Path() + "Colors").c_str());
    const auto before = dir.Snapshot();
    boxes.texts.clear();
    p.Command1.PerformClick();
    // Without "Colors" the four colour writes fail: the panel says so and stays.
    const bool allSaved = c.keepColors;
    EXPECT_EQ(forms.loaded<frmControlP>() == nullptr, !c.saves || allSaved);
    EXPECT_EQ(boxes.texts.size(), c.saves && !allSaved ? 1u : 0u);
    EXPECT_EQ(RepairShown(), !c.saves);
    if (!c.saves) {
      EXPECT_EQ(dir.Snapshot(), before);
    } else {
      // Every write whose directory is there lands.
      for (const SavedFile& f : kDefaultSave) {
        const bool inColors = f.name.rfind("Colors\\", 0) == 0;
        EXPECT_EQ(dir.ReadBytes(f.name), inColors && !c.keepColors ? "<missing>" : f.bytes)
            << f.name;
      }
    }
    forms.Reset();
  }
}

TEST_F(ControlPanel, OkAppliesTheOnTopSwitchToTheMarksAndTheCountdownWindow) {
  struct Case {
    const char* what;
    std::string ontopBefore;  // ontop.cfg when the countdown window loads
    int check3;
    Marks marks;
    bool topmost;
  } cases[] = {
      // Only the marks change: a countdown window on top stays there.
      {"off while on top", "1\r\n", 0, {false, true, false, false, false}, true},
      {"on while normal", "\r\n", 1, {true, false, false, false, false}, true},
      {"on while on top", "1\r\n", 1, {true, false, false, false, false}, true},
      {"off while normal", "\r\n", 0, {false, true, false, false, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteDefaults();
    dir.WriteBytes("ontop.cfg", c.ontopBefore);
    frmTimer& timer = forms.get<frmTimer>();
    timer.Show();
    ASSERT_EQ(IsTopmost(timer), !c.ontopBefore.starts_with("\r\n"));
    frmControlP& p = Open();
    p.Check3.SetValue(c.check3);
    p.Command1.PerformClick();
    EXPECT_EQ(MenuMarks(), c.marks);
    EXPECT_EQ(IsTopmost(timer), c.topmost);
    EXPECT_TRUE(timer.Visible());
    forms.Reset();
  }
}

TEST_F(ControlPanel, OkSavesTheAlertTimeAsTypedAndAppliesItOrSilencesTheAlerts) {
  struct Case {
    const char* what;
    std::string typed;
    int colorAlert;
    std::string alertSeconds;  // after Ok; it was "35"
    Marks marks;
  } cases[] = {
      {"a new offset", "45", 1, "45", {true, false, false, false, false}},
      // No offset: balloon and sound off whatever their boxes say; colours follow their box.
      {"emptied", "", 1, "35", {true, false, true, true, false}},
      {"emptied, Color Alert off", "", 0, "35", {true, false, true, true, true}},
      // Every second the display shows, in one digit or two.
      {"one digit", "7", 1, "7", {true, false, false, false, false}},
      {"nought", "0", 1, "0", {true, false, false, false, false}},
      {"two digits with a nought first", "05", 1, "05", {true, false, false, false, false}},
      {"the last second of a minute", "59", 1, "59", {true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteDefaults();
    AlertSeconds = "35";
    frmControlP& p = Open();
    p.Text11.SetText(c.typed);
    p.Check5.SetValue(c.colorAlert);
    p.Command1.PerformClick();
    EXPECT_EQ(dir.ReadBytes("alertTime.txt"), c.typed + "\r\n");
    EXPECT_EQ(AlertSeconds, c.alertSeconds);
    EXPECT_EQ(MenuMarks(), c.marks);
    forms.Reset();
  }
}

// An alert time the display never shows would save an alert that never comes: Ok says so in a
// box titled as the panel, writes nothing, applies nothing, and leaves the panel open with every
// edit. Put right, the same Ok saves and closes.
TEST_F(ControlPanel, OkRefusesAnAlertTimeThatCanNeverAlert) {
  const char* refused[] = {"60", "99",  "100", "005", "soon", "-5",
                           "+5", "5.0", " 20", "20 ", "2 0"};
  for (const char* typed : refused) {
    SCOPED_TRACE(std::string("<") + typed + ">");
    dir.WriteDefaults();
    AlertSeconds = "35";
    frmControlP& p = Open();
    p.Show();
    p.Text11.SetText(typed);
    p.Text1.SetText("255");
    p.Check2.SetValue(0);
    const auto before = dir.Snapshot();
    const Marks marks = MenuMarks();
    boxes.texts.clear();
    boxes.titles.clear();
    p.Command1.PerformClick();
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{
                               "Alert Time must be a whole number of seconds from 0 to 59, or "
                               "empty for no balloon and no sound."}));
    EXPECT_EQ(boxes.titles, (std::vector<std::string>{"Control Panel"}));
    EXPECT_EQ(dir.Snapshot(), before);
    EXPECT_EQ(AlertSeconds, "35");
    EXPECT_EQ(MenuMarks(), marks);
    ASSERT_EQ(forms.loaded<frmControlP>(), &p);
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.Text11.Text(), typed);
    EXPECT_EQ(p.Text1.Text(), "255");
    EXPECT_EQ(p.Check2.Value(), 0);
    EXPECT_FALSE(RepairShown());

    p.Text11.SetText("25");
    p.Command1.PerformClick();
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(forms.loaded<frmControlP>(), nullptr);
    EXPECT_EQ(dir.ReadBytes("alertTime.txt"), "25\r\n");
    EXPECT_EQ(dir.ReadBytes("Colors\\TimeBack.txt"), "\"255\"\r\n");
    EXPECT_EQ(AlertSeconds, "25");
    forms.Reset();
  }
}

TEST_F(ControlPanel, OkWritesTheBoxesAsTheyStand) {
  struct ColorCase {
    const char* what;
    std::string typed;
    std::string bytes;
    std::string readBack;
    bool applies;  // by "Re Apend" afterwards
  } cases[] = {
      {"decimal", "255", "\"255\"\r\n", "255", true},
      {"hexadecimal", "&HFF00", "\"&HFF00\"\r\n", "&HFF00", true},
      {"digit groups", "255,0,255", "\"255,0,255\"\r\n", "255,0,255", true},
      // Typed with its own quotes, against the tip: a second pair goes around them. The quoted
      // field then ends at the typed opening quote.
      {"own quotes", "\"255\"", "\"\"255\"\"\r\n", "", false},
      {"own quotes and commas", "\"0,0,255\"", "\"\"0,0,255\"\"\r\n", "255\"\"", false},
      {"empty", "", "\"\"\r\n", "", false},
  };
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteDefaults();
    frmControlP& p = Open();
    for (const ColorRowCase& row : kColorRows) (p.*row.box).SetText(c.typed);
    // The countdown window, loaded with the panel, in colours of its own, so that what Ok
    // applies shows.
    frmTimer& timer = *forms.loaded<frmTimer>();
    timer.dColors();
    std::vector<COLORREF> shown;
    for (const ColorRowCase& row : kColorRows) shown.push_back(row.live(timer));
    p.Command1.PerformClick();
    // Ok applies the saved colour texts to the countdown window at once, as its loader does: a
    // text that does not convert leaves that colour as it was, with no message and no repair.
    const auto converted = config::ColorFromText(c.readBack);
    EXPECT_EQ(converted.has_value(), c.applies);
    for (size_t i = 0; i < 4; ++i) {
      const ColorRowCase& row = kColorRows[i];
      SCOPED_TRACE(row.name);
      EXPECT_EQ(dir.ReadBytes(row.file), c.bytes);
      EXPECT_EQ(config::ReadLastField(config::Path(row.file)), c.readBack);
      EXPECT_EQ(row.live(timer), c.applies ? COLORREF(*converted) : shown[i]);
    }
    EXPECT_FALSE(RepairShown());
    forms.Reset();
  }
  EXPECT_TRUE(boxes.texts.empty());
}

// Each colour on its own: one box that does not convert keeps its colour while the others apply.
TEST_F(ControlPanel, OkAppliesEachSavedColourThatConverts) {
  frmControlP& p = Open();
  frmTimer& timer = *forms.loaded<frmTimer>();
  timer.dColors();
  const COLORREF digitsText = timer.lblCountDown.ForeColor();
  p.Text1.SetText("&HFF");      // digits' background
  p.Text2.SetText("\"1\"");     // digits' text, typed with its own quotes
  p.Text3.SetText("65280");     // frame label's background
  p.Text4.SetText("16711680");  // frame label's text
  p.Command1.PerformClick();
  EXPECT_EQ(timer.lblCountDown.BackColor(), 0x000000FFu);
  EXPECT_EQ(timer.lblCountDown.ForeColor(), digitsText);
  EXPECT_EQ(timer.TimerTime.BackColor(), 0x0000FF00u);
  EXPECT_EQ(timer.TimerTime.ForeColor(), 0x00FF0000u);
  EXPECT_EQ(timer.txtTimeB, "&HFF");
  EXPECT_FALSE(RepairShown());
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ControlPanel, OkSavesASoundPathSoThatItReadsBackWhole) {
  struct Case {
    std::string path;
    std::string bytes;
  } cases[] = {
      {"C:\\Sounds\\ding.wav", "C:\\Sounds\\ding.wav\r\n"},
      {"C:\\Sounds\\a,b.wav", "\"C:\\Sounds\\a,b.wav\"\r\n"},
      {"C:\\x,y\\a,b,c.wav", "\"C:\\x,y\\a,b,c.wav\"\r\n"},
      {"", "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    dir.WriteDefaults();
    frmControlP& p = Open();
    p.Text9.SetText(c.path);
    p.Command1.PerformClick();
    EXPECT_EQ(dir.ReadBytes("Sound.txt"), c.bytes);
    // The panel and a sound chooser that opens afterwards both get it back whole; an empty
    // path leaves the chooser with the default sound.
    EXPECT_EQ(Open().Text9.Text(), c.path);
    EXPECT_EQ(forms.get<frmSound>().Text1.Text(), c.path.empty() ? kDefaultSound : c.path);
    forms.Reset();
  }
}

// A sound chooser that is loaded, shown or hidden, takes the saved path into its box, and the
// next alert plays that; an empty path gives the default sound, as the chooser's own fill does.
TEST_F(ControlPanel, OkPutsTheSavedPathIntoALoadedSoundChooserForTheNextAlert) {
  struct Case {
    std::string saved, played;
    bool shown;
  } cases[] = {
      {"C:\\Sounds\\saved.wav", "C:\\Sounds\\saved.wav", true},
      {"C:\\Sounds\\a,b.wav", "C:\\Sounds\\a,b.wav", false},
      {"", kDefaultSound, false},
  };
  std::vector<std::string> played;
  countdown::SetSoundHandler([&](const std::string& path, unsigned) { played.push_back(path); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    dir.WriteDefaults();
    frmSound& chooser = forms.get<frmSound>();
    if (c.shown) chooser.Show();
    chooser.Text1.SetText("C:\\Sounds\\unsaved.wav");
    frmControlP& p = Open();
    p.Text9.SetText(c.saved);
    p.Command1.PerformClick();
    ASSERT_EQ(forms.loaded<frmSound>(), &chooser);
    EXPECT_EQ(chooser.Text1.Text(), c.played);
    EXPECT_EQ(chooser.Visible(), c.shown);
    played.clear();
    forms.get<frmTimer>().Command1();  // the sound alert
    EXPECT_EQ(played, (std::vector<std::string>{c.played}));
    forms.Reset();
  }
  countdown::SetSoundHandler(nullptr);
  // A chooser that is not loaded stays so, and reads the file when it loads.
  Open().Command1.PerformClick();
  EXPECT_EQ(forms.loaded<frmSound>(), nullptr);
}

// The balloon's second line names the offset Ok saved, from the next alert on; an Ok that leaves
// the offset as it was leaves the line too, and a countdown window that is not loaded stays so.
TEST_F(ControlPanel, OkThatChangesTheAlertTimeNamesItOnTheBalloon) {
  struct Case {
    const char* typed;
    std::string line;
  } cases[] = {
      {"45", "45 Second Alert!"},
      {"7", "7 Second Alert!"},
      {"35", "15 Second Alert!"},  // the offset stands: the line of the last start stays
      {"", "15 Second Alert!"},    // no offset saved: AlertSeconds stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dir.WriteDefaults();
    AlertSeconds = "35";
    frmControlP& p = Open();
    frmTimer& timer = *forms.loaded<frmTimer>();
    timer.Text1 = "15 Second Alert!";
    p.Text11.SetText(c.typed);
    p.Command1.PerformClick();
    EXPECT_EQ(timer.Text1, c.line);
    // What the balloon shows at the next alert.
    timer.ShellTrayModifyTip();
    EXPECT_EQ(forms.get<Balloon>().Label2.Caption(), c.line);
    forms.Reset();
  }
  dir.WriteDefaults();
  frmControlP& p = Open();
  forms.unload<frmTimer>();
  p.Check3.SetValue(0);  // on top would load it
  p.Text11.SetText("45");
  p.Command1.PerformClick();
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
  EXPECT_EQ(AlertSeconds, "45");
}

TEST_F(ControlPanel, ACancelledColourDialogPutsTheSwatchColourOnTheCountdownWindowAndInTheBox) {
  for (const ColorRowCase& row : kColorRows) {
    SCOPED_TRACE(row.name);
    frmControlP& p = Open();
    // The countdown window in its alarm colours, and a typed box: the cancel puts both back in
    // line with the swatch.
    Pick(&frmMenu::mnuDefault);
    (p.*row.box).SetText("typed");
    const COLORREF swatch = (p.*row.swatch).BackColor();
    const auto before = dir.Snapshot();
    AnswerColor(std::nullopt);
    (p.*row.swatch).PerformClick();
    EXPECT_EQ(colorDialogs, 1);
    EXPECT_EQ((p.*row.swatch).BackColor(), swatch);
    EXPECT_EQ(row.live(*forms.loaded<frmTimer>()), swatch);
    EXPECT_EQ((p.*row.box).Text(), std::to_string(swatch));
    EXPECT_EQ(dir.Snapshot(), before);
    EXPECT_TRUE(boxes.texts.empty());
    colorDialogs = 0;
    forms.Reset();
  }
}

TEST_F(ControlPanel, APickedColourGoesToTheCountdownWindowAtOnceAndToTheFileOnlyByOk) {
  const COLORREF kPicked = 0x00123456;  // 1193046
  for (bool ok : {false, true}) {
    for (const ColorRowCase& row : kColorRows) {
      SCOPED_TRACE(std::string(row.name) + (ok ? ", Ok" : ", Cancel"));
      dir.WriteDefaults();
      frmControlP& p = Open();
      const std::string stored = dir.ReadBytes(row.file);
      AnswerColor(kPicked);
      (p.*row.swatch).PerformClick();
      EXPECT_EQ((p.*row.swatch).BackColor(), kPicked);
      frmTimer& timer = *forms.loaded<frmTimer>();
      EXPECT_EQ(row.live(timer), kPicked);
      EXPECT_EQ((p.*row.box).Text(), "1193046");
      EXPECT_EQ(dir.ReadBytes(row.file), stored);
      (ok ? p.Command1 : p.Command2).PerformClick();
      EXPECT_EQ(forms.loaded<frmControlP>(), nullptr);
      EXPECT_EQ(dir.ReadBytes(row.file), ok ? "\"1193046\"\r\n" : stored);
      // The countdown window keeps the pick either way, until "Re Apend" brings the file's
      // colour back.
      EXPECT_EQ(row.live(timer), kPicked);
      Pick(&frmMenu::mnuReApendColors);
      const COLORREF fromFile =
          COLORREF(*config::ColorFromText(config::ReadLastField(config::Path(row.file))));
      EXPECT_EQ(row.live(timer), fromFile);
      EXPECT_EQ(fromFile == kPicked, ok);
      forms.Reset();
    }
  }
}

TEST_F(ControlPanel, EveryColourDialogStartsAfreshWhateverTheLastOnePicked) {
  frmControlP& p = Open();
  std::vector<COLORREF> onEntry;
  SetColorDialogForTesting([&](CHOOSECOLORA& cc) -> BOOL {
    onEntry.push_back(cc.rgbResult);
    EXPECT_EQ(std::vector<COLORREF>(cc.lpCustColors, cc.lpCustColors + 16),
              std::vector<COLORREF>(16, 0));
    // The user defines a custom colour and picks it.
    cc.lpCustColors[0] = 0x00ABCDEF;
    cc.rgbResult = 0x00ABCDEF;
    return TRUE;
  });
  p.Timerback.PerformClick();
  p.Timerback.PerformClick();
  p.TimeFont.PerformClick();
  // No dialog opens on the swatch's colour: each starts from black.
  EXPECT_EQ(onEntry, (std::vector<COLORREF>{0, 0, 0}));
  EXPECT_EQ(p.Text1.Text(), std::to_string(0x00ABCDEF));
  EXPECT_EQ(p.Text4.Text(), std::to_string(0x00ABCDEF));
}

TEST_F(ControlPanel, AColourDialogThatFailsReportsItAndKeepsTheSwatch) {
  frmControlP& p = Open();
  SetColorDialogForTesting([](CHOOSECOLORA&) -> BOOL { return FALSE; });
  SetDialogErrorForTesting([] { return CDERR_DIALOGFAILURE; });
  p.TimeBack.PerformClick();
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"65535"});
  EXPECT_EQ(boxes.titles, std::vector<std::string>{"Error in ShowColor"});
  EXPECT_EQ(p.TimeBack.BackColor(), 0x00C0C0C0u);
  EXPECT_EQ(p.Text3.Text(), "12632256");
}

TEST_F(ControlPanel, RefreshBringsBackTheStoredValuesAndLeavesThePickedColours) {
  frmControlP& p = Open();
  AnswerColor(0x00FF0000);
  p.Timerfont.PerformClick();
  p.Text1.SetText("255");
  p.Text9.SetText("C:\\Sounds\\typed.wav");
  p.Text11.SetText("45");
  SetChecks(p, {0, 0, 0, 0, 0});
  const auto before = dir.Snapshot();
  p.cmdRef.PerformClick();
  EXPECT_EQ(BoxesOf(p), kDefaultBoxes);
  EXPECT_EQ(ChecksOf(p), kAllOn);
  EXPECT_EQ(p.Timerfont.BackColor(), 0x00FF0000u);
  EXPECT_EQ(forms.loaded<frmTimer>()->lblCountDown.ForeColor(), 0x00FF0000u);
  EXPECT_EQ(dir.Snapshot(), before);
  EXPECT_FALSE(RepairShown());
}

TEST_F(ControlPanel, ShowingItAgainKeepsTheEditsAndClosingItDropsThem) {
  frmControlP& p = Open();
  p.Text11.SetText("45");
  p.Check2.SetValue(0);
  EXPECT_EQ(&Open(), &p);
  EXPECT_EQ(p.Text11.Text(), "45");
  EXPECT_EQ(p.Check2.Value(), 0);
  const auto before = dir.Snapshot();
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    frmControlP& q = Open();
    q.Text11.SetText("45");
    if (closeBox) {
      SendMessageA(q.Hwnd(), WM_CLOSE, 0, 0);
    } else {
      q.Command2.PerformClick();
    }
    EXPECT_EQ(forms.loaded<frmControlP>(), nullptr);
    EXPECT_EQ(dir.Snapshot(), before);
    EXPECT_EQ(Open().Text11.Text(), "20");
    forms.unload<frmControlP>();
  }
}

TEST_F(ControlPanel, FindPutsAPickedPathInTheBoxAndACancelLeavesIt) {
  struct Case {
    std::optional<std::string> picked;
    std::string want;
  } cases[] = {
      {"C:\\Sounds\\picked.wav", "C:\\Sounds\\picked.wav"},
      {std::nullopt, "C:\\Sounds\\kept.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    frmControlP& p = Open();
    p.Text9.SetText("C:\\Sounds\\kept.wav");
    const auto before = dir.Snapshot();
    int dialogs = 0;
    SetOpenFileDialogForTesting([&](OPENFILENAMEA& ofn) -> BOOL {
      ++dialogs;
      EXPECT_EQ(ofn.lStructSize, OPENFILENAME_SIZE_VERSION_400A);
      EXPECT_EQ(ofn.hwndOwner, p.Hwnd());
      if (!c.picked) return FALSE;
      lstrcpynA(ofn.lpstrFile, c.picked->c_str(), static_cast<int>(ofn.nMaxFile));
      return TRUE;
    });
    SetDialogErrorForTesting([] { return 0; });
    p.find.PerformClick();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(p.Text9.Text(), c.want);
    EXPECT_EQ(dir.Snapshot(), before);
    forms.Reset();
  }
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ControlPanel, TheOpenButtonsShowTheEditorsAndTheSoundChooser) {
  struct Case {
    const char* what;
    toolkit::CommandButton frmControlP::*button;
    std::function<toolkit::Form*()> window;
  } cases[] = {
      {"Minutes Editor", &frmControlP::MinE, [] { return forms.loaded<frmMinE>(); }},
      {"Seconds Editor", &frmControlP::Command4, [] { return forms.loaded<frmSecE>(); }},
      {"Sound File Location", &frmControlP::Command5, [] { return forms.loaded<frmSound>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmControlP& p = Open();
    ASSERT_EQ(c.window(), nullptr);
    (p.*c.button).PerformClick();
    ASSERT_NE(c.window(), nullptr);
    EXPECT_TRUE(c.window()->Visible());
    // Modeless: the panel stays open beside it.
    EXPECT_EQ(forms.loaded<frmControlP>(), &p);
    forms.Reset();
  }
}

// With no colour left in any of the four files, the countdown window's own loader takes none, and
// neither does Ok: the window keeps its colours, and comes back to them after the alarm colours.
// A box typed with its own quotes saves an empty colour too.
TEST_F(ControlPanel, OkThatSavesNoColourAtAllLeavesTheCountdownWindowItsColours) {
  const COLORREF configured[] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00808000};
  for (const char* typed : {"", "\"255\""}) {
    SCOPED_TRACE(typed);
    dir.WriteDefaults();
    for (size_t i = 0; i < 4; ++i) {
      dir.WriteBytes(kColorRows[i].file, "\"" + std::to_string(configured[i]) + "\"\r\n");
    }
    frmControlP& p = Open();
    frmTimer& timer = *forms.loaded<frmTimer>();
    for (const ColorRowCase& row : kColorRows) (p.*row.box).SetText(typed);
    p.Command1.PerformClick();
    for (const ColorRowCase& row : kColorRows) {
      ASSERT_EQ(config::ReadLastField(config::Path(row.file)), "") << row.name;
    }

    // The end of a colour flash: the alarm colours, then the window's own again.
    timer.dColors();
    timer.Colors();
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(kColorRows[i].live(timer), configured[i]) << kColorRows[i].name;
    }
    EXPECT_FALSE(RepairShown());
    forms.Reset();
  }
  EXPECT_TRUE(boxes.texts.empty());
}

// Ok as a user gives it: a real click at the button's place on the screen, then the program runs
// until the click has been dealt with (the panel gone, or a message given).
void PressOk(frmControlP& p, const testing_support::MsgBoxRecorder& boxes) {
  // A press this soon after the last one at the same place would be a double click, which the
  // button does not take for a click; a user pressing Ok again takes longer.
  static ULONGLONG lastPress = 0;
  const ULONGLONG clickable = lastPress + GetDoubleClickTime() + 50;
  if (GetTickCount64() < clickable) testing_support::PumpFor(DWORD(clickable - GetTickCount64()));
  SetForegroundWindow(p.Hwnd());
  testing_support::PumpFor(50);
  const POINT at = testing_support::CentreOf(p.Command1.Hwnd());
  ASSERT_EQ(WindowFromPoint(at), p.Command1.Hwnd()) << "something else lies over Ok";
  const size_t messages = boxes.texts.size();
  testing_support::MouseAt(at);
  testing_support::MouseButton(MOUSEEVENTF_LEFTDOWN);
  testing_support::MouseButton(MOUSEEVENTF_LEFTUP);
  lastPress = GetTickCount64();
  const ULONGLONG end = lastPress + 3000;
  while (forms.loaded<frmControlP>() && boxes.texts.size() == messages && GetTickCount64() < end) {
    testing_support::PumpFor(10);
  }
}

// Four of the eleven files cannot be written: read-only (which the writers skip on purpose), held
// open elsewhere without sharing, or their names taken by folders. Ok says which, keeps the panel
// open with every edit, leaves those files as they were and applies none of them, while the
// writes that worked are saved and applied. With the cause put right, Ok saves the rest.
TEST_F(ControlPanel, OkThatCannotWriteSomeFilesNamesThemAndStaysOpen) {
  enum class Cause { kReadOnly, kLocked, kFolder };
  const std::vector<std::string> kBroken = {"Colors\\TimeNFont.txt", "sound.cfg", "Sound.txt",
                                            "alertTime.txt"};
  for (const Cause cause : {Cause::kReadOnly, Cause::kLocked, Cause::kFolder}) {
    SCOPED_TRACE(static_cast<int>(cause));
    dir.WriteDefaults();
    AlertSeconds = "20";
    frmSound& chooser = forms.get<frmSound>();
    frmControlP& p = Open();
    frmTimer& timer = *forms.loaded<frmTimer>();
    const Marks marksBefore = MenuMarks();
    ASSERT_EQ(marksBefore, (Marks{true, false, false, false, false}));
    const COLORREF frameTextBefore = timer.TimerTime.ForeColor();

    p.Text1.SetText("255");    // Colors\TimeBack.txt: saved
    p.Text4.SetText("65280");  // Colors\TimeNFont.txt: not
    SetChecks(p, {0, 0, 0, 1, 1});
    p.Text9.SetText("C:\\Sounds\\new.wav");
    p.Text11.SetText("30");
    const Boxes edited = BoxesOf(p);

    for (const std::string& name : kBroken) {
      const std::string path = dir.Path() + name;
      if (cause == Cause::kReadOnly) {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
      } else if (cause == Cause::kFolder) {
        dir.Delete(name);
        ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
      }
    }
    const auto before = dir.Snapshot();
    std::vector<HANDLE> locks;
    for (const std::string& name : kBroken) {
      if (cause != Cause::kLocked) break;
      locks.push_back(CreateFileA((dir.Path() + name).c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
      ASSERT_NE(locks.back(), INVALID_HANDLE_VALUE);
    }
    PressOk(p, boxes);
    for (HANDLE lock : locks) CloseHandle(lock);

    EXPECT_EQ(boxes.texts, (std::vector<std::string>{
                               "These files could not be written, so their settings were not "
                               "saved:\r\n\r\nColors\\TimeNFont.txt\r\nsound.cfg\r\nSound.txt\r\n"
                               "alertTime.txt\r\n\r\nThe other settings were saved. The panel "
                               "keeps your changes: make sure that these files are not read-only "
                               "or open in another program, then press Ok again."}));
    EXPECT_EQ(boxes.titles, (std::vector<std::string>{"Control Panel"}));
    ASSERT_EQ(forms.loaded<frmControlP>(), &p);
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(BoxesOf(p), edited);
    EXPECT_EQ(ChecksOf(p), (Checks{0, 0, 0, 1, 1}));
    // The broken files as they were; the others saved.
    const auto after = dir.Snapshot();
    for (const auto& entry : before) {
      if (std::find(kBroken.begin(), kBroken.end(), entry.first) == kBroken.end() &&
          std::find(kBroken.begin(), kBroken.end(),
                    entry.first.substr(0, entry.first.size() - 1)) == kBroken.end()) {
        continue;
      }
      EXPECT_NE(std::find(after.begin(), after.end(), entry), after.end()) << entry.first;
    }
    EXPECT_EQ(dir.ReadBytes("Colors\\TimeBack.txt"), "\"255\"\r\n");
    EXPECT_EQ(dir.ReadBytes("balloon.cfg"), "\r\n");
    EXPECT_EQ(dir.ReadBytes("AColors.cfg"), "\r\n");
    // Applied only from what was saved: the digits' background and the balloon and colour
    // switches; the sound switch, the alert time, the sound and the time frame's text colour
    // stay as the windows had them.
    EXPECT_EQ(timer.lblCountDown.BackColor(), 255u);
    EXPECT_EQ(timer.TimerTime.ForeColor(), frameTextBefore);
    EXPECT_EQ(MenuMarks(), (Marks{true, false, true, false, true}));
    EXPECT_EQ(AlertSeconds, "20");
    ASSERT_EQ(forms.loaded<frmSound>(), &chooser);
    EXPECT_EQ(chooser.Text1.Text(), kDefaultSound);
    EXPECT_FALSE(RepairShown());

    // Put right, the same edits save whole and the panel closes.
    for (const std::string& name : kBroken) {
      const std::string path = dir.Path() + name;
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      RemoveDirectoryA(path.c_str());
    }
    boxes.texts.clear();
    PressOk(p, boxes);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(forms.loaded<frmControlP>(), nullptr);
    EXPECT_EQ(dir.ReadBytes("alertTime.txt"), "30\r\n");
    EXPECT_EQ(dir.ReadBytes("Colors\\TimeNFont.txt"), "\"65280\"\r\n");
    EXPECT_EQ(AlertSeconds, "30");
    EXPECT_EQ(timer.TimerTime.ForeColor(), 65280u);
    EXPECT_EQ(chooser.Text1.Text(), "C:\\Sounds\\new.wav");
    EXPECT_EQ(MenuMarks(), (Marks{true, false, true, true, true}));
    forms.Reset();
    boxes.texts.clear();
    boxes.titles.clear();
  }
}

// One file not written names it alone; with nothing written at all, nothing else was saved.
TEST_F(ControlPanel, OkThatCannotWriteOneFileOrAnyNamesThemSo) {
  struct Case {
    std::vector<std::string> readOnly;
    std::string message;
  } cases[] = {
      {{"alertTime.txt"},
       "alertTime.txt could not be written, so its setting was not saved. The other settings "
       "were saved. The panel keeps your changes: make sure that the file is not read-only or "
       "open in another program, then press Ok again."},
      {{"Colors\\TimeFont.txt", "Colors\\TimeBack.txt", "Colors\\TimeNFont.txt",
        "Colors\\TimeNBack.txt", "ontop.cfg", "sound.cfg", "balloon.cfg", "Sound.txt", "verify.cfg",
        "AColors.cfg", "alertTime.txt"},
       "These files could not be written, so their settings were not saved:\r\n\r\n"
       "Colors\\TimeFont.txt\r\nColors\\TimeBack.txt\r\nColors\\TimeNFont.txt\r\n"
       "Colors\\TimeNBack.txt\r\nontop.cfg\r\nsound.cfg\r\nballoon.cfg\r\nSound.txt\r\n"
       "verify.cfg\r\nAColors.cfg\r\nalertTime.txt\r\n\r\nThe panel keeps your changes: make "
       "sure that these files are not read-only or open in another program, then press Ok "
       "again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.readOnly.size());
    dir.WriteDefaults();
    frmControlP& p = Open();
    for (const std::string& name : c.readOnly) {
      SetFileAttributesA((dir.Path() + name).c_str(), FILE_ATTRIBUTE_READONLY);
    }
    std::vector<std::string> before;
    for (const std::string& name : c.readOnly) before.push_back(dir.ReadBytes(name));
    boxes.texts.clear();
    PressOk(p, boxes);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{c.message}));
    EXPECT_EQ(forms.loaded<frmControlP>(), &p);
    for (size_t i = 0; i < c.readOnly.size(); ++i) {
      EXPECT_EQ(dir.ReadBytes(c.readOnly[i]), before[i]) << c.readOnly[i];
    }
    for (const std::string& name : c.readOnly) {
      SetFileAttributesA((dir.Path() + name).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    forms.Reset();
  }
}

}  // namespace
