// Every window as a user opens it, against a table of what it must show: each control lies inside
// the window on the screen, nothing covers it, a real click at its centre reaches it, and every
// text it shows is whole, in its control and in the window.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/Forms.h"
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
#include "support/FormPicks.h"
#include "support/ProgramSandbox.h"
#include "support/RealMouse.h"
#include "support/Screen.h"
#include "support/TestSupport.h"
#include "toolkit/Handles.h"
#include "tray/frmMenu.h"

namespace {

using testing_support::CentreOf;
using testing_support::Pick;
using testing_support::PickMenu;
using testing_support::ScreenRectOf;

// Runs one parameterised test over a table of windows. A row opens its window through the
// program's own forms; the test then compares each listed control's screen rectangle with the
// client area, asks the window system what lies at its centre and sends a real click to those that
// take one. The rows hold functions that look a control up once its window is open, not handles.
// The menu route travels in a global that the fixture sets before the opener runs, and rows marked
// as opened by the menu run a second time from the chooser.
enum class Kind { kLabel, kPicture, kBar, kButton, kList, kTextBox, kCheckBox, kPicker };

// Decides both whether a control is clicked and whether its window must first come to the
// foreground. A kind left out here is still checked for place and cover, but gets no click.
bool TakesClicks(Kind k) {
  return k == Kind::kButton || k == Kind::kList || k == Kind::kTextBox || k == Kind::kCheckBox ||
         k == Kind::kPicker;
}

// What kClipped asks depends on the kind: a label's inked text must lie inside the client area,
// while a control of any other kind must cover the client area completely. Marking a button
// kClipped would therefore demand that it fill the window.
enum class Edge {
  kInside,   // wholly inside the client area
  kClipped,  // drawn past the client area's edge by design, the window clipping it: what it
             // shows (a label's text, a picture's cover of the window) must still be inside
};

// Labels, bars and most pictures keep the default kClick without being clicked, because
// TakesClicks is asked first. kSee still requires the control to be uncovered, and also to be
// disabled. kBehind ends the checks after the one on the edge.
enum class Use {
  kClick,   // a control that takes clicks must take a real one
  kSee,     // disabled in this state of the window: seen, not clicked
  kBehind,  // a background that the controls in front of it cover by design
};

// One control the window must show, by the name the code gives it.
struct Shown {
  const char* name;
  HWND (*find)();
  Kind kind;
  Edge edge = Edge::kInside;
  Use use = Use::kClick;
};

// The control of a loaded window; null when the window is not loaded, never loading it.
template <class Form, auto control>
HWND ControlOf() {
  Form* f = forms.loaded<Form>();
  return f ? (f->*control).Hwnd() : nullptr;
}
// clang-format off
#define SHOWN(Form, control, ...) Shown{#control, &ControlOf<Form, &Form::control>, __VA_ARGS__}
// clang-format on

template <class Form>
HWND WindowOf() {
  Form* f = forms.loaded<Form>();
  return f ? f->Hwnd() : nullptr;
}

// ---- Opening the windows as the program does ----

frmStart& ShowChooser() {
  frmStart& chooser = forms.get<frmStart>();
  chooser.Show();
  return chooser;
}

// A 15-minute frame picked in the chooser, and the first tick shown.
void StartCounting() {
  Pick(ShowChooser().Combo1, "15");
  frmTimer& timer = forms.get<frmTimer>();
  SendMessageA(timer.Hwnd(), WM_TIMER, timer.tmrDisplayTime.Id(), 0);
}

// Where the user opens the Functions menu: while counting, from the icon or the countdown
// window; before the first countdown, from the chooser's labels, the chooser standing on top of
// all other windows in the middle of the screen.
enum class Route { kWhileCounting, kFromTheChooser };
// SetUp copies the row's route here. The openers are plain functions that receive just the
// configuration directory, so FromTheMenu has to read the route from outside its arguments.
Route g_route = Route::kWhileCounting;

// Puts the program in the state the route asks for, picks the item and returns the handle of the
// window named by Form. The caller must name Form, since a menu item does not tell which window it
// opens. A handle proves that the window is loaded, not that it is shown; the test checks its
// visibility separately.
template <class Form>
HWND FromTheMenu(toolkit::MenuItem frmMenu::*item) {
  if (g_route == Route::kWhileCounting) {
    StartCounting();
  } else {
    ShowChooser();
  }
  PickMenu(item);
  return WindowOf<Form>();
}

// SetUp reads defaults and route, then the test calls open and walks through shows in the listed
// order. The last two fields have initialisers, so a row that does not come from the menu can end
// at its control list.
struct WindowCase {
  // Becomes the last part of the test's name, so it must be unique and consist of letters, digits
  // and underscores, or GoogleTest rejects the suite. ByBothRoutes keeps its copies unique by
  // adding a suffix.
  std::string name;  // for the test's name
  std::string how;   // how the user comes to it
  bool defaults;     // the default configuration laid out first
  // Must be a lambda without captures to fit this pointer. The directory is passed in so that a
  // row can change the configuration before it opens its window, as Repair does.
  HWND (*open)(testing_support::ScratchConfigDir&);
  // The test looks at the controls listed here and no others, so a control added to a window needs
  // its own entry. ChooserWithReset lists just part of the chooser.
  std::vector<Shown> shows;
  // Balloon comes from the menu as well but leaves this false, so it runs while counting and gets
  // no second row.
  bool byTheMenu = false;  // opened by the menu, by either route
  Route route = Route::kWhileCounting;
};

// Each window that the menu opens, once by each route.
std::vector<WindowCase> ByBothRoutes(std::vector<WindowCase> cases) {
  // The length is taken before the loop because the copies land at the end with byTheMenu still
  // true. Comparing with the growing size would copy the copies without end.
  const size_t listed = cases.size();
  for (size_t i = 0; i < listed; ++i) {
    if (!cases[i].byTheMenu) continue;
    // Taken by value so that the listed row keeps its own name and route: "About" stays with
    // kWhileCounting, and the copy becomes "AboutFromTheChooser" with kFromTheChooser.
    WindowCase c = cases[i];
    c.name += "FromTheChooser";
    c.how += ", from the chooser before any countdown";
    c.route = Route::kFromTheChooser;
    cases.push_back(c);
  }
  return cases;
}

const std::vector<WindowCase>& Cases() {
  using Dir = testing_support::ScratchConfigDir;
  using enum Kind;
  using enum Edge;
  using enum Use;
  static const std::
      vector<WindowCase>
          cases =
              ByBothRoutes(
                  {
                      {"Splash",
                       "the first start, with no configuration yet",
                       false,
                       [](Dir&) {
                         forms.StartupWindow();
                         return WindowOf<frmSplash>();
                       },
                       {SHOWN(frmSplash, Picture3, kPicture),
                        SHOWN(frmSplash, ccrpProgressBar, kBar)}},

                      {"Chooser",
                       "a start with the configuration in place",
                       true,
                       [](Dir&) { return ShowChooser().Hwnd(); },
                       {SHOWN(frmStart, Title, kLabel), SHOWN(frmStart, MinLabel, kLabel),
                        SHOWN(frmStart, Combo1, kList), SHOWN(frmStart, AlertLabel, kLabel),
                        SHOWN(frmStart, Combo2, kList), SHOWN(frmStart, Label1, kLabel),
                        SHOWN(frmStart, Combo3, kList), SHOWN(frmStart, Label2, kLabel, kClipped),
                        SHOWN(frmStart, Command1, kButton)}},

                      {"ChooserWithReset",
                       "a one-time offset picked, which locks both offset lists",
                       true,
                       [](Dir&) {
                         frmStart& chooser = ShowChooser();
                         Pick(chooser.Combo3, "15");
                         return chooser.Hwnd();
                       },
                       {SHOWN(frmStart, Combo1, kList),
                        SHOWN(frmStart, Combo2, kList, kInside, kSee),
                        SHOWN(frmStart, Combo3, kList, kInside, kSee),
                        SHOWN(frmStart, Command1, kButton), SHOWN(frmStart, Command3, kButton)}},

                      {"ChooserWithCancel",
                       "the menu's Change Time while counting",
                       true,
                       [](Dir&) { return FromTheMenu<frmStart>(&frmMenu::mnuChangeTime); },
                       {SHOWN(frmStart, Combo1, kList), SHOWN(frmStart, Combo2, kList),
                        SHOWN(frmStart, Combo3, kList), SHOWN(frmStart, Command1, kButton),
                        SHOWN(frmStart, Cancel, kButton)},
                       true},

                      // The labels are a little wider than the window and the lower one a little
                      // taller.
                      {"Countdown",
                       "a time frame picked in the chooser",
                       true,
                       [](Dir&) {
                         StartCounting();
                         return WindowOf<frmTimer>();
                       },
                       {SHOWN(frmTimer, lblCountDown, kLabel, kClipped),
                        SHOWN(frmTimer, TimerTime, kLabel, kClipped)}},

                      // The picture reaches past the window on every side and only the balloon's
                      // shape shows.
                      {"Balloon",
                       "the menu's Test Balloon while counting",
                       true,
                       [](Dir&) { return FromTheMenu<Balloon>(&frmMenu::mnuTestTip); },
                       {SHOWN(Balloon, Picture1, kPicture, kClipped, kBehind),
                        SHOWN(Balloon, Label1, kLabel), SHOWN(Balloon, Label2, kLabel)}},

                      {"ReferenceTime",
                       "the menu's Reference Time",
                       true,
                       [](Dir&) { return FromTheMenu<frmReference>(&frmMenu::mnuReferenceTime); },
                       {SHOWN(frmReference, DTPicker1, kPicker),
                        SHOWN(frmReference, Command4, kButton)},
                       true},

                      {"SoundChooser",
                       "the menu's Change Sound",
                       true,
                       [](Dir&) { return FromTheMenu<frmSound>(&frmMenu::mnuChangeSound); },
                       {SHOWN(frmSound, Test, kButton), SHOWN(frmSound, find, kButton),
                        SHOWN(frmSound, Reset, kButton), SHOWN(frmSound, Text1, kTextBox),
                        SHOWN(frmSound, Ok, kButton), SHOWN(frmSound, Cancel, kButton)},
                       true},

                      {"ControlPanel",
                       "the menu's Control Panel",
                       true,
                       [](Dir&) { return FromTheMenu<frmControlP>(&frmMenu::mnuConfiguration); },
                       {SHOWN(frmControlP, lblColors, kLabel),
                        SHOWN(frmControlP, Text1, kTextBox),
                        SHOWN(frmControlP, Timerback, kButton),
                        SHOWN(frmControlP, lblTimerBackground, kLabel),
                        SHOWN(frmControlP, Text2, kTextBox),
                        SHOWN(frmControlP, Timerfont, kButton),
                        SHOWN(frmControlP, lblTimerFont, kLabel),
                        SHOWN(frmControlP, Text3, kTextBox),
                        SHOWN(frmControlP, TimeBack, kButton),
                        SHOWN(frmControlP, lblTimeBackground, kLabel),
                        SHOWN(frmControlP, Text4, kTextBox),
                        SHOWN(frmControlP, TimeFont, kButton),
                        SHOWN(frmControlP, lblTimeFont, kLabel),
                        SHOWN(frmControlP, lblProperties, kLabel),
                        SHOWN(frmControlP, lblBalloonAlert, kLabel),
                        SHOWN(frmControlP, Check1, kCheckBox),
                        SHOWN(frmControlP, lblSoundAlert, kLabel),
                        SHOWN(frmControlP, Check2, kCheckBox),
                        SHOWN(frmControlP, lblColorAlert, kLabel),
                        SHOWN(frmControlP, Check5, kCheckBox),
                        SHOWN(frmControlP, lblWindowOnTop, kLabel),
                        SHOWN(frmControlP, Check3, kCheckBox),
                        SHOWN(frmControlP, lblVerifyConfig, kLabel),
                        SHOWN(frmControlP, Check4, kCheckBox),
                        SHOWN(frmControlP, lblAlertTime, kLabel),
                        SHOWN(frmControlP, Text11, kTextBox),
                        SHOWN(frmControlP, lblInSeconds, kLabel),
                        SHOWN(frmControlP, lblMinutesEditor, kLabel),
                        SHOWN(frmControlP, MinE, kButton),
                        SHOWN(frmControlP, lblSecondsEditor, kLabel),
                        SHOWN(frmControlP, Command4, kButton),
                        SHOWN(frmControlP, lblSoundFile, kLabel),
                        SHOWN(frmControlP, find, kButton),
                        SHOWN(frmControlP, Command5, kButton),
                        SHOWN(frmControlP, Text9, kTextBox),
                        SHOWN(frmControlP, Command1, kButton),
                        SHOWN(frmControlP, cmdRef, kButton),
                        SHOWN(frmControlP, Command2, kButton)},
                       true},

                      {"MinutesEditor",
                       "the menu's Minutes Array",
                       true,
                       [](Dir&) { return FromTheMenu<frmMinE>(&frmMenu::mnuMinC); },
                       {SHOWN(frmMinE, Text1, kTextBox), SHOWN(frmMinE, Command1, kButton)},
                       true},

                      {"SecondsEditor",
                       "the menu's Seconds Array",
                       true,
                       [](Dir&) { return FromTheMenu<frmSecE>(&frmMenu::mnuSecC); },
                       {SHOWN(frmSecE, Text1, kTextBox), SHOWN(frmSecE, Command1, kButton)},
                       true},

                      // The control panel's Open buttons show the editors and the sound chooser
                      // over it.
                      {"MinutesEditorByThePanel",
                       "the control panel's Open for the Minutes Editor",
                       true,
                       [](Dir&) {
                         FromTheMenu<frmControlP>(&frmMenu::mnuConfiguration);
                         forms.get<frmControlP>().MinE_Click();
                         return WindowOf<frmMinE>();
                       },
                       {SHOWN(frmMinE, Text1, kTextBox), SHOWN(frmMinE, Command1, kButton)},
                       true},

                      {"SecondsEditorByThePanel",
                       "the control panel's Open for the Seconds Editor",
                       true,
                       [](Dir&) {
                         FromTheMenu<frmControlP>(&frmMenu::mnuConfiguration);
                         forms.get<frmControlP>().Command4_Click();
                         return WindowOf<frmSecE>();
                       },
                       {SHOWN(frmSecE, Text1, kTextBox), SHOWN(frmSecE, Command1, kButton)},
                       true},

                      {"SoundChooserByThePanel",
                       "the control panel's Open for the sound file",
                       true,
                       [](Dir&) {
                         FromTheMenu<frmControlP>(&frmMenu::mnuConfiguration);
                         forms.get<frmControlP>().Command5_Click();
                         return WindowOf<frmSound>();
                       },
                       {SHOWN(frmSound, Test, kButton), SHOWN(frmSound, find, kButton),
                        SHOWN(frmSound, Reset, kButton), SHOWN(frmSound, Text1, kTextBox),
                        SHOWN(frmSound, Ok, kButton), SHOWN(frmSound, Cancel, kButton)},
                       true},

                      // The version bar's given height reaches a pixel past the foot, which the
                      // window clips.
                      {
                          "About",
                          "the menu's About",
                          true,
                          [](Dir&) { return FromTheMenu<frmAbout>(&frmMenu::menuAbout); },
                          {SHOWN(frmAbout, lblTitle, kLabel),
                           SHOWN(frmAbout, lblDescription, kLabel),
                           SHOWN(frmAbout, lblVersion, kLabel, kClipped)},
                          true},

                      // So does the last answer's.
                      {"Faq",
                       "the menu's FAQ",
                       true,
                       [](Dir&) { return FromTheMenu<frmFAQ>(&frmMenu::mnuFAQ); },
                       {SHOWN(frmFAQ, Label1, kLabel),           SHOWN(frmFAQ, Label2, kLabel),
                        SHOWN(frmFAQ, Label3, kLabel),           SHOWN(frmFAQ, Label4, kLabel),
                        SHOWN(frmFAQ, Label5, kLabel),           SHOWN(frmFAQ, Label6, kLabel),
                        SHOWN(frmFAQ, Label7, kLabel),           SHOWN(frmFAQ, Label23, kLabel),
                        SHOWN(frmFAQ, Label24, kLabel),          SHOWN(frmFAQ, Label22, kLabel),
                        SHOWN(frmFAQ, Label20, kLabel),          SHOWN(frmFAQ, Label25, kLabel),
                        SHOWN(frmFAQ, Label21, kLabel),          SHOWN(frmFAQ, Label26, kLabel),
                        SHOWN(frmFAQ, Label27, kLabel),          SHOWN(frmFAQ, Label10, kLabel),
                        SHOWN(frmFAQ, Label11, kLabel),          SHOWN(frmFAQ, Label12, kLabel),
                        SHOWN(frmFAQ, Label13, kLabel),          SHOWN(frmFAQ, Label14, kLabel),
                        SHOWN(frmFAQ, Label15, kLabel, kClipped)},
                       true},

                      // The heading and the text are given two pixels wider than the window, which
                      // clips them. Its timer starts the repair 2 s after it opens; the walk is
                      // done well before.
                      {
                          "Repair",
                          "a time frame picked with alertTime.txt gone",
                          true,
                          [](Dir& dir) {
                            dir.Delete("alertTime.txt");
                            Pick(ShowChooser().Combo1, "15");
                            return WindowOf<frmOops>();
                          },
                          {SHOWN(frmOops, Label1, kLabel, kClipped),
                           SHOWN(frmOops, Label2, kLabel, kClipped),
                           SHOWN(frmOops, Label3, kLabel)}},
                  });
  return cases;
}

// ---- What the user sees ----

RECT ClientOnScreen(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  // A RECT is laid out as two POINTs, so one call converts both corners. A null target window
  // means screen coordinates, the same ones that the control rectangles use.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Shared edges count as inside. With an outer right edge of 200, an inner right edge of 200 passes
// and 201 fails; both are one past the last pixel.
bool Within(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Where a label's text lands on the screen: drawn black on white into memory, with the label's
// font, width and alignment, and bounded by the pixels it inks.
RECT InkOnScreen(HWND label) {
  char text[512] = {};
  GetWindowTextA(label, text, sizeof text);
  const RECT box = ScreenRectOf(label);
  const int w = box.right - box.left, h = box.bottom - box.top;
  const LONG align = GetWindowLongA(label, GWL_STYLE) & SS_TYPEMASK;
  RECT ink = {box.left, box.top, box.left, box.top};
  testing_support::WindowDC screen(nullptr);
  testing_support::MemoryDC mem(screen.get());
  toolkit::UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), w, h));
  testing_support::Selection paper(mem.get(), bitmap.get());
  testing_support::Selection font(mem.get(),
                                  reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
  RECT r = {0, 0, w, h};
  FillRect(mem.get(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const auto margin = static_cast<LONG>(
      reinterpret_cast<INT_PTR>(GetPropA(label, toolkit::Label::kTextMarginProp)));
  InflateRect(&r, -margin, 0);
  SetTextColor(mem.get(), 0);
  SetBkMode(mem.get(), TRANSPARENT);
  UINT format = DT_NOPREFIX | (align == SS_LEFTNOWORDWRAP ? 0 : DT_WORDBREAK);
  if (align == SS_CENTER) format |= DT_CENTER;
  if (align == SS_RIGHT) format |= DT_RIGHT;
  DrawTextA(mem.get(), text, -1, &r, format);
  bool any = false;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (GetPixel(mem.get(), x, y) == RGB(255, 255, 255)) continue;
      if (!any) ink = {box.left + x, box.top + y, box.left + x + 1, box.top + y + 1};
      any = true;
      ink.left = std::min<LONG>(ink.left, box.left + x);
      ink.right = std::max<LONG>(ink.right, box.left + x + 1);
      ink.top = std::min<LONG>(ink.top, box.top + y);
      ink.bottom = std::max<LONG>(ink.bottom, box.top + y + 1);
    }
  }
  return ink;
}

// What a window handle is, for a message.
std::string Name(HWND h) {
  // Both buffers start zeroed, so a null handle or a failed call yields empty text instead of
  // stray bytes.
  char cls[64] = {}, text[64] = {};
  GetClassNameA(h, cls, sizeof cls);
  // The title comes from the top-level window, since a control's own text seldom tells which
  // window got in the way. For the desktop the title stays empty.
  if (HWND root = GetAncestor(h, GA_ROOT); root && root != GetDesktopWindow()) {
    GetWindowTextA(root, text, sizeof text);
  }
  return std::string(cls) + " in \"" + text + "\"";
}

// The control itself, or a part of it (a list's text field).
bool IsPartOf(HWND hit, HWND control) { return hit == control || IsChild(control, hit); }

class Reach : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    g_route = GetParam().route;
    if (GetParam().defaults) dir.WriteDefaults();
    clock.SetTime(10, 7, 30);
  }

  testing_support::ScratchConfigDir dir;
  testing_support::FakeClock clock;
  testing_support::MsgBoxRecorder boxes;
  testing_support::ProgramSandbox program;
};

TEST_P(Reach, EveryControlShowsWholeUncoveredAndTakesARealClick) {
  const WindowCase& c = GetParam();
  SCOPED_TRACE(c.how);
  const HWND window = c.open(dir);
  ASSERT_NE(window, nullptr) << "not open";
  ASSERT_TRUE(IsWindowVisible(window));
  const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  EXPECT_TRUE(Within(ScreenRectOf(window), screen)) << Describe(ScreenRectOf(window));
  const RECT client = ClientOnScreen(window);

  bool clicks = false;
  for (const Shown& s : c.shows) clicks |= TakesClicks(s.kind) && s.use == Use::kClick;
  if (clicks) {
    SetForegroundWindow(window);
    testing_support::PumpFor(100);
    ASSERT_EQ(GetForegroundWindow(), window);
  }

  testing_support::LeftButtonSwallow swallow;
  ASSERT_TRUE(swallow.Ok());
  for (const Shown& s : c.shows) {
    SCOPED_TRACE(s.name);
    const HWND h = s.find();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(IsWindowVisible(h));
    const RECT r = ScreenRectOf(h);
    const POINT mid = CentreOf(h);
    if (s.edge == Edge::kInside) {
      EXPECT_TRUE(Within(r, client)) << Describe(r) << " in " << Describe(client);
    } else if (s.kind == Kind::kLabel) {
      const RECT ink = InkOnScreen(h);
      EXPECT_TRUE(Within(ink, client)) << "text " << Describe(ink) << " in " << Describe(client);
    } else {
      EXPECT_TRUE(Within(client, r)) << Describe(r) << " covers " << Describe(client);
    }
    if (s.use == Use::kBehind) continue;
    EXPECT_TRUE(PtInRect(&client, mid));

    // No sibling in front of it, and no other window over it.
    POINT inParent = mid;
    ScreenToClient(GetParent(h), &inParent);
    EXPECT_EQ(ChildWindowFromPointEx(GetParent(h), inParent, CWP_SKIPINVISIBLE), h);
    const HWND top = WindowFromPoint(mid);
    // A disabled control, or a picture that takes no mouse, lets the point through to the
    // window that holds it.
    const bool through = (s.kind == Kind::kPicture || !IsWindowEnabled(h)) && top == GetParent(h);
    EXPECT_TRUE(IsPartOf(top, h) || through) << "under the pointer: " << Name(top);

    if (!TakesClicks(s.kind)) continue;
    if (s.use == Use::kSee) {
      EXPECT_FALSE(IsWindowEnabled(h));
      continue;
    }
    EXPECT_TRUE(IsWindowEnabled(h));
    const testing_support::SeenPress press = testing_support::ClickSeenAt(mid);
    ASSERT_TRUE(press.seen) << "no press arrived";
    EXPECT_TRUE(IsPartOf(press.hwnd, h)) << "the press went to " << Name(press.hwnd);
    EXPECT_EQ(press.hitTest, static_cast<UINT>(HTCLIENT));
    EXPECT_EQ(press.pt.x, mid.x);
    EXPECT_EQ(press.pt.y, mid.y);
  }
  EXPECT_TRUE(boxes.texts.empty());
}

// ---- Whether every text shows whole ----

std::string TextOf(HWND h) {
  char text[512] = {};
  GetWindowTextA(h, text, sizeof text);
  return text;
}

RECT ClientRectOf(HWND h) {
  RECT r;
  GetClientRect(h, &r);
  return r;
}

RECT Union(const RECT& a, const RECT& b) {
  RECT u;
  UnionRect(&u, &a, &b);
  return u;
}

// Text measured as the control draws it: in the font WM_GETFONT gives, on the control's own DC.
// Both the box its advances give and the pixels it inks count: a glyph may reach past its
// advance, and is cut where the line fills its room.
class Measure {
 public:
  explicit Measure(HWND h)
      : dc_(h),
        hfont_(reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0))),
        font_(dc_.get(), hfont_) {}

  SIZE OneLine(const std::string& text) const {
    SIZE size = {};
    GetTextExtentPoint32A(dc_.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
  }
  // The box the text takes when it wraps at the given width: wider than it only when one word
  // is.
  RECT Wrapped(const std::string& text, LONG width) const {
    RECT r = {0, 0, width, 0};
    DrawTextA(dc_.get(), text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return r;
  }
  // Drawn black on white on a sheet that reaches well past the layout on every side, so that
  // nothing the text inks is lost to the sheet's edge.
  RECT Ink(const std::string& text, const RECT& layout, UINT format) const {
    // Past the layout by the whole line on each side, for a line that does not fit at all.
    const int padX = 24 + OneLine(text).cx, padY = 24;
    const int w = layout.right - layout.left + 2 * padX;
    const int h = layout.bottom - layout.top + 2 * padY;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;  // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    toolkit::UniqueBitmap sheet(
        CreateDIBSection(dc_.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    RECT ink = {layout.left, layout.top, layout.left, layout.top};
    if (!sheet || !bits) return ink;
    {
      testing_support::MemoryDC mem(dc_.get());
      testing_support::Selection paper(mem.get(), sheet.get());
      testing_support::Selection font(mem.get(), hfont_);
      RECT all = {0, 0, w, h};
      FillRect(mem.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      SetTextColor(mem.get(), 0);
      SetBkMode(mem.get(), TRANSPARENT);
      RECT r = {padX, padY, w - padX, h - padY};
      DrawTextA(mem.get(), text.c_str(), -1, &r, format | DT_NOPREFIX | DT_NOCLIP);
      GdiFlush();
    }
    const auto* px = static_cast<const DWORD*>(bits);
    bool any = false;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if ((px[y * w + x] & 0x00FFFFFF) == 0x00FFFFFF) continue;
        const RECT dot = {layout.left + x - padX, layout.top + y - padY, layout.left + x - padX + 1,
                          layout.top + y - padY + 1};
        ink = any ? Union(ink, dot) : dot;
        any = true;
      }
    }
    return ink;
  }

 private:
  testing_support::WindowDC dc_;
  HFONT hfont_;
  testing_support::Selection font_;
};

// Where the text lies within the control's client area: the box its advances take must lie in
// the room the control gives the text, and what it inks where the control paints uncut.
struct TextPlace {
  RECT box, room;
  RECT ink, paint;
};

UINT AlignmentFormat(LONG align) {
  if (align == SS_CENTER) return DT_CENTER;
  if (align == SS_RIGHT) return DT_RIGHT;
  return DT_LEFT;
}

// A block of the given size at the top of the room, placed across it as the alignment places it.
RECT AlignedAtTop(const RECT& room, LONG w, LONG h, LONG align) {
  LONG left = room.left;
  if (align == SS_CENTER) left = room.left + (room.right - room.left - w) / 2;
  if (align == SS_RIGHT) left = room.right - w;
  return {left, room.top, left + w, room.top + h};
}

RECT Centred(const RECT& room, SIZE size) {
  const LONG left = room.left + (room.right - room.left - size.cx) / 2;
  const LONG top = room.top + (room.bottom - room.top - size.cy) / 2;
  return {left, top, left + size.cx, top + size.cy};
}

// One line from the room's left edge, centred from top to bottom.
RECT AtLeft(const RECT& room, SIZE size) {
  const LONG top = room.top + (room.bottom - room.top - size.cy) / 2;
  return {room.left, top, room.left + size.cx, top + size.cy};
}

// What each kind of control does with its text. Nothing when the control shows no text.
std::optional<TextPlace> PlaceOfText(HWND h, Kind kind) {
  const std::string text = TextOf(h);
  if (text.empty()) return std::nullopt;
  const Measure m(h);
  const RECT client = ClientRectOf(h);
  RECT room = client;
  constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER;
  auto place = [&](const RECT& box, UINT format, const RECT& paint) {
    return TextPlace{box, room, m.Ink(text, room, format), paint};
  };
  switch (kind) {
    case Kind::kLabel: {
      // A label wraps at its width, unless it is one that never wraps, and draws from its top;
      // one with a margin keeps its text that far in from either side, and may ink into it.
      const LONG align = GetWindowLongA(h, GWL_STYLE) & SS_TYPEMASK;
      const UINT format = AlignmentFormat(align);
      const auto margin = static_cast<LONG>(
          reinterpret_cast<INT_PTR>(GetPropA(h, toolkit::Label::kTextMarginProp)));
      InflateRect(&room, -margin, 0);
      if (align == SS_LEFTNOWORDWRAP) {
        const SIZE size = m.OneLine(text);
        return place(AlignedAtTop(room, size.cx, size.cy, align), format | DT_SINGLELINE, client);
      }
      const RECT need = m.Wrapped(text, room.right - room.left);
      return place(AlignedAtTop(room, need.right, need.bottom, align), format | DT_WORDBREAK,
                   client);
    }
    case Kind::kButton:
    case Kind::kBar:
      // One line, centred both ways, inside the one-pixel border.
      InflateRect(&room, -1, -1);
      return place(Centred(room, m.OneLine(text)), kOneLine | DT_CENTER, room);
    case Kind::kCheckBox:
      // The box itself takes the left, with a little room before the caption.
      room.left += GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE);
      return place(AtLeft(room, m.OneLine(text)), kOneLine, room);
    case Kind::kTextBox:
      // Wrapped lines cannot be cut across and a box of many lines scrolls down; one line must fit
      // the field's formatting rectangle.
      if (GetWindowLongA(h, GWL_STYLE) & ES_MULTILINE) return std::nullopt;
      SendMessageA(h, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
      return place(AtLeft(room, m.OneLine(text)), kOneLine, room);
    case Kind::kList: {
      // The list's text field, in the list's own coordinates.
      COMBOBOXINFO info = {};
      info.cbSize = sizeof info;
      if (!GetComboBoxInfo(h, &info)) return std::nullopt;
      SendMessageA(info.hwndItem, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
      MapWindowPoints(info.hwndItem, h, reinterpret_cast<POINT*>(&room), 2);
      return place(AtLeft(room, m.OneLine(text)), kOneLine, room);
    }
    case Kind::kPicker: {
      // The picker's text, in its format, runs from its left edge up to its drop-down button.
      DATETIMEPICKERINFO info = {};
      info.cbSize = sizeof info;
      SendMessageA(h, DTM_GETDATETIMEPICKERINFO, 0, reinterpret_cast<LPARAM>(&info));
      room.right = info.rcButton.right > info.rcButton.left
                       ? info.rcButton.left
                       : room.right - GetSystemMetrics(SM_CXVSCROLL);
      return place(AtLeft(room, m.OneLine(text)), kOneLine, room);
    }
    case Kind::kPicture:
      return std::nullopt;
  }
  return std::nullopt;
}

RECT ToScreen(HWND h, RECT r) {
  MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

TEST_P(Reach, EveryTextShowsWholeInItsControlAndItsWindow) {
  const WindowCase& c = GetParam();
  SCOPED_TRACE(c.how);
  const HWND window = c.open(dir);
  ASSERT_NE(window, nullptr) << "not open";
  const RECT client = ClientOnScreen(window);
  for (const Shown& s : c.shows) {
    SCOPED_TRACE(s.name);
    const HWND h = s.find();
    ASSERT_NE(h, nullptr);
    const std::optional<TextPlace> place = PlaceOfText(h, s.kind);
    if (!place) continue;
    const std::string text = TextOf(h);
    EXPECT_TRUE(Within(place->box, place->room))
        << "\"" << text << "\" takes " << Describe(place->box) << " in " << Describe(place->room);
    EXPECT_TRUE(Within(place->ink, place->paint))
        << "\"" << text << "\" inks " << Describe(place->ink) << " in " << Describe(place->paint);
    // The control may reach past the window, which clips it; its text may not. Where it does by
    // design, what the text inks must lie inside: the room its advances take may hold a blank
    // pixel past the last glyph or the font's descent under a text that never descends.
    const RECT onScreen =
        ToScreen(h, s.edge == Edge::kClipped ? place->ink : Union(place->box, place->ink));
    EXPECT_TRUE(Within(onScreen, client)) << "\"" << text << "\" at " << Describe(onScreen)
                                          << " in the window's " << Describe(client);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, Reach, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                           // Puts the row's name in place of an index, so a failure reads
                           // Windows/Reach.EveryControlShowsWholeUncoveredAndTakesARealClick/Faq
                           // and a single window can be picked with a filter.
                           return info.param.name;
                         });

}  // namespace
