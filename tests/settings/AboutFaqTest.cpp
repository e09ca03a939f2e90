// The About and FAQ windows: their labels as the user sees them, the version from the resource,
// and the FAQ title's press that drags the window and, with the right button, opens the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Forms.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "settings/frmAbout.h"
#include "settings/frmFAQ.h"
#include "startup/frmOops.h"
#include "support/RealMouse.h"
#include "support/Screen.h"
#include "support/TestSupport.h"
#include "support/WindowWatch.h"
#include "toolkit/AppInfo.h"
#include "toolkit/Twips.h"
#include "tray/frmMenu.h"

namespace {

using testing_support::EndTheMenu;
using testing_support::g_captionPresses;
using testing_support::WatchCaptionPresses;

class AboutFaq : public ::testing::Test {
 protected:
  void TearDown() override {
    toolkit::SetPopupHook(nullptr);
    forms.Reset();
  }
  testing_support::ScratchConfigDir dir;
};

// ---- The windows and their labels ----

struct LabelCase {
  toolkit::Label* label;
  const char* name;
  std::string text;
  int top, height;  // twips
  COLORREF back, fore;
  bool centred;
  toolkit::Font font;
};

LOGFONTA FontOf(HWND h) {
  LOGFONTA lf = {};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)), sizeof lf, &lf);
  return lf;
}

// What the window shows of one label: its text, place, alignment, painted colours and font.
void ExpectLabel(const toolkit::Form& form, const LabelCase& c) {
  SCOPED_TRACE(c.name);
  HWND h = c.label->Hwnd();
  ASSERT_NE(h, nullptr);
  char text[256] = {};
  GetWindowTextA(h, text, sizeof text);
  EXPECT_EQ(std::string(text), c.text);

  RECT client, r;
  GetClientRect(form.Hwnd(), &client);
  GetWindowRect(h, &r);
  MapWindowPoints(nullptr, form.Hwnd(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, client.right);  // the full width
  EXPECT_EQ(r.top, toolkit::ToPixelsY(c.top));
  EXPECT_EQ(r.bottom - r.top, toolkit::ToPixelsY(c.height));
  // Inside the window: at most the last pixel row of the bottom label under the frame.
  EXPECT_LE(r.bottom, client.bottom + 1);

  const LONG type = GetWindowLongA(h, GWL_STYLE) & SS_TYPEMASK;
  EXPECT_EQ(type, c.centred ? SS_CENTER : SS_LEFT);

  {
    const testing_support::MemoryDC dc;
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(form.Hwnd(), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc.get()),
                                                       reinterpret_cast<LPARAM>(h)));
    LOGBRUSH lb = {};
    ASSERT_TRUE(GetObjectA(brush, sizeof lb, &lb));
    EXPECT_EQ(lb.lbColor, c.back);
    EXPECT_EQ(GetTextColor(dc.get()), c.fore);
  }

  // The whole text fits: no line wraps out of the bottom of the label, inside its margins.
  const auto margin =
      static_cast<LONG>(reinterpret_cast<INT_PTR>(GetPropA(h, toolkit::Label::kTextMarginProp)));
  RECT need = {0, 0, r.right - r.left - 2 * margin, 0};
  {
    const testing_support::WindowDC screen(h);
    const testing_support::Selection font(
        screen.get(), reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)));
    DrawTextA(screen.get(), text, -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  }
  EXPECT_LE(need.bottom, r.bottom - r.top);

  LOGFONTA got = FontOf(h);
  toolkit::UniqueFont wantFont = toolkit::MakeFont(c.font);
  LOGFONTA want = {};
  GetObjectA(wantFont.get(), sizeof want, &want);
  EXPECT_STREQ(got.lfFaceName, c.font.name.c_str());
  EXPECT_EQ(got.lfHeight, want.lfHeight);
  EXPECT_EQ(got.lfWeight, c.font.bold ? FW_BOLD : FW_NORMAL);
}

// The tool window's frame: a thin title bar with a close box only, a fixed size given as the
// inside of the window, the grey background, centred on the screen.
void ExpectToolWindow(const toolkit::Form& form, const char* caption, int width, int height,
                      bool inTaskbar) {
  SCOPED_TRACE(caption);
  HWND h = form.Hwnd();
  char text[64] = {};
  GetWindowTextA(h, text, sizeof text);
  EXPECT_STREQ(text, caption);
  const LONG style = GetWindowLongA(h, GWL_STYLE);
  const LONG exStyle = GetWindowLongA(h, GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_EQ((exStyle & WS_EX_APPWINDOW) != 0, inTaskbar);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_EQ(form.BackColor(), 0x00E0E0E0u);

  RECT client, outer;
  GetClientRect(h, &client);
  GetWindowRect(h, &outer);
  EXPECT_EQ(client.right, toolkit::ToPixelsX(width));
  EXPECT_EQ(client.bottom, toolkit::ToPixelsY(height));
  const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_NEAR((outer.left + outer.right) / 2, cx / 2, 1);
  EXPECT_NEAR((outer.top + outer.bottom) / 2, cy / 2, 1);
}

constexpr COLORREF kBar = 0x00808080;
constexpr COLORREF kBarText = 0x00E0E0E0;
constexpr COLORREF kPanel = 0x00C0C0C0;

TEST_F(AboutFaq, TheAboutWindowShowsTitleDescriptionAndVersion) {
  forms.MenuWindow().menuAbout_Click();
  frmAbout& a = forms.get<frmAbout>();
  ASSERT_TRUE(a.Visible());
  ExpectToolWindow(a, "About", 2895, 1815, false);

  const toolkit::Font plain{"Arial", 8.25}, bold{"Arial", 8.25, true};
  const LabelCase cases[] = {
      {&a.lblTitle, "lblTitle", "Keldmark", 0, 240, kBar, kBarText, true, bold},
      {&a.lblDescription, "lblDescription",
       "A windows Timer that takes an input time frame and relays it against the system clock by "
       "a start time calculation. Then displaying a type of alert to indicate that the time you "
       "wanted has ben reached. ",
       240, 1365, kPanel, 0, false, plain},
      {&a.lblVersion, "lblVersion", "Version 1.11.16", 1608, 225, kBar, kBarText, true, bold},
  };
  for (const LabelCase& c : cases) ExpectLabel(a, c);

  // Neither window reads a file: an empty configuration calls for no repair.
  forms.MenuWindow().mnuFAQ_Click();
  EXPECT_EQ(forms.loaded<frmOops>(), nullptr);
  EXPECT_TRUE(dir.Snapshot().empty());
}

TEST_F(AboutFaq, TheVersionComesFromTheResourceInPlainDecimal) {
  const toolkit::AppVersion& v = toolkit::AppVersionNumbers();
  // The test program carries the product's version resource.
  ASSERT_EQ(v.major, 1);
  ASSERT_EQ(v.minor, 11);
  ASSERT_EQ(v.revision, 16);
  frmAbout& a = forms.get<frmAbout>();
  EXPECT_EQ(a.lblVersion.Caption(), "Version 1.11.16");
  EXPECT_EQ(a.lblTitle.Caption(), toolkit::AppTitle());
}

TEST_F(AboutFaq, TheFaqWindowShowsItsTenQuestionsAndAnswers) {
  forms.MenuWindow().mnuFAQ_Click();
  frmFAQ& f = forms.get<frmFAQ>();
  ASSERT_TRUE(f.Visible());
  ExpectToolWindow(f, "Keldmark FAQ", 5295, 6240, true);

  const toolkit::Font question{"Arial", 9, true}, answer{"Arial", 9};
  auto q = [&](toolkit::Label& l, const char* name, const char* text, int top) {
    return LabelCase{&l, name, text, top, 255, kBar, kBarText, true, question};
  };
  auto a = [&](toolkit::Label& l, const char* name, const char* text, int top, int height) {
    return LabelCase{&l, name, text, top, height, kPanel, 0, false, answer};
  };
  const LabelCase cases[] = {
      {&f.Label1, "Label1", "Keldmark FAQ", 0, 495, kPanel, 0x00404040, true,
       toolkit::Font{"Arial", 15.75, true}},
      q(f.Label2, "Label2", "It says I am missing some OCX or DLL files.", 470),
      a(f.Label3, "Label3",
        "Get the missing run-time files from the operating system maker's web site, or search "
        "the web for the file's name.",
        710, 495),
      q(f.Label4, "Label4", "Help! I can not move or drag the window!", 1190),
      a(f.Label5, "Label5",
        "Each window title is equip. with a drag function. Click and hold the title to drag.", 1430,
        495),
      q(f.Label6, "Label6", "I receive error Messages when alert time has ben reached.", 1910),
      a(f.Label7, "Label7", "C:\\WINDOWS\\MEDIA\\notify.wav  is missing.", 2150, 255),
      q(f.Label23, "Label23", "Where is the location of the config files?", 2400),
      a(f.Label24, "Label24", "C:\\Program Files\\Quorvane\\Timer\\Config\\", 2640, 255),
      q(f.Label22, "Label22", "What is the Reference Time?", 2880),
      a(f.Label20, "Label20",
        "It allows you to offset the current time of the timer if it is not matching your charts.",
        3120, 495),
      q(f.Label25, "Label25", "What is the difference from Alert this Time and Alert Settings?",
        3600),
      a(f.Label21, "Label21",
        "Alert Settings writes this time into the config file.  Alert this time over rides the "
        "config file and uses this time to alert you.",
        3840, 495),
      q(f.Label26, "Label26", "Why does  the ccrpprg6.ocx show up as a key logger?", 4320),
      a(f.Label27, "Label27", "I have no clue. some spyware progs say its a keylogger. It is not!",
        4560, 255),
      q(f.Label10, "Label10", "How long did it take you to make this timer?", 4800),
      a(f.Label11, "Label11", "I have lost count :-( maybe sleepless nights is easier.", 5040, 255),
      q(f.Label12, "Label12", "Can I have the source code?", 5280),
      a(f.Label13, "Label13", "Sure! Just send me an email.", 5520, 255),
      q(f.Label14, "Label14", "Will you program me something?", 5760),
      a(f.Label15, "Label15", "You bet, if the price is right!", 6000, 255),
  };
  for (const LabelCase& c : cases) ExpectLabel(f, c);
}

// A second pick of the menu item only brings the open window forward: no fresh load, nothing
// in it changed.
TEST_F(AboutFaq, ChoosingAnOpenWindowAgainBringsItForward) {
  frmMenu& menu = forms.MenuWindow();
  menu.menuAbout_Click();
  menu.mnuFAQ_Click();
  frmAbout& a = forms.get<frmAbout>();
  frmFAQ& f = forms.get<frmFAQ>();
  const HWND about = a.Hwnd(), faq = f.Hwnd();
  a.lblVersion.SetCaption("marked");  // a Load run again would put the version back
  f.Label3.SetCaption("marked");

  auto above = [](HWND upper, HWND lower) {
    for (HWND w = GetWindow(lower, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
      if (w == upper) return true;
    }
    return false;
  };
  ASSERT_TRUE(above(faq, about));
  menu.menuAbout_Click();
  EXPECT_EQ(a.Hwnd(), about);
  EXPECT_EQ(forms.loaded<frmAbout>(), &a);
  EXPECT_TRUE(above(about, faq));
  EXPECT_EQ(GetForegroundWindow(), about);
  EXPECT_EQ(a.lblVersion.Caption(), "marked");

  menu.mnuFAQ_Click();
  EXPECT_EQ(f.Hwnd(), faq);
  EXPECT_TRUE(above(faq, about));
  EXPECT_EQ(GetForegroundWindow(), faq);
  EXPECT_EQ(f.Label3.Caption(), "marked");
}

// ---- The FAQ title's press ----

class FaqTitle : public AboutFaq {
 protected:
  void SetUp() override {
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &WatchCaptionPresses, nullptr, GetCurrentThreadId());
    g_captionPresses.clear();
    toolkit::SetPopupHook([this](HMENU menu, HWND owner) {
      popups.push_back({menu, owner});
      SetTimer(nullptr, 0, 100, &EndTheMenu);
    });
  }
  void TearDown() override {
    UnhookWindowsHookEx(hook_);
    testing_support::PumpFor(50);
    AboutFaq::TearDown();
  }
  // A real press of one button on the label's centre, the pointer carried to the right and down
  // with it held, and let go there.
  void Press(toolkit::Label& label, bool right) {
    HWND window = label.Parent()->Hwnd();
    start = testing_support::ScreenRectOf(window);
    testing_support::PressCarryRelease(testing_support::CentreOf(label.Hwnd()), right, 40, 30,
                                       window);
    end = testing_support::ScreenRectOf(window);
  }

  struct Popup {
    HMENU menu;
    HWND owner;
  };
  std::vector<Popup> popups;
  RECT start{}, end{};  // the window before and after the press

 private:
  HHOOK hook_ = nullptr;
};

TEST_F(FaqTitle, ALeftPressDragsTheWindowAndOpensNoMenu) {
  frmFAQ& f = forms.get<frmFAQ>();
  f.Show();
  Press(f.Label1, false);
  EXPECT_EQ(g_captionPresses, std::vector<HWND>{f.Hwnd()});
  EXPECT_EQ(end.left - start.left, 40);
  EXPECT_EQ(end.top - start.top, 30);
  EXPECT_TRUE(popups.empty());
}

// With the chooser and the countdown window closed, the menu over the FAQ window is the whole
// Functions menu, Exit at its foot; the window stays where it was.
TEST_F(FaqTitle, ARightPressOpensTheMenuOverTheWindowAndDoesNotDrag) {
  frmFAQ& f = forms.get<frmFAQ>();
  f.Show();
  ASSERT_EQ(forms.loaded<frmStart>(), nullptr);
  ASSERT_EQ(forms.loaded<frmTimer>(), nullptr);
  Press(f.Label1, true);
  EXPECT_TRUE(g_captionPresses.empty());
  EXPECT_EQ(end.left, start.left);
  EXPECT_EQ(end.top, start.top);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].owner, f.Hwnd());
  HMENU functions = forms.MenuWindow().mnuFunctions.Handle();
  EXPECT_EQ(popups[0].menu, functions);
  const int last = GetMenuItemCount(functions) - 1;
  char text[32] = {};
  GetMenuStringA(functions, static_cast<UINT>(last), text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "Exit");
  EXPECT_FALSE(GetMenuState(functions, static_cast<UINT>(last), MF_BYPOSITION) & MF_GRAYED);
  // Nothing else was opened behind the user's back.
  EXPECT_EQ(forms.loaded<frmStart>(), nullptr);
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);
}

// The menu's pick reaches the program through the FAQ window: Exit from there ends everything.
TEST_F(FaqTitle, ExitPickedFromTheFaqMenuClosesEveryWindow) {
  frmFAQ& f = forms.get<frmFAQ>();
  f.Show();
  const UINT exitId = forms.MenuWindow().mnuExit.Id();
  toolkit::SetPopupHook([&](HMENU, HWND owner) {
    // The menu loop gives the pick to its owner as a command; the loop itself is closed by a
    // timer, as a click on an item would close it.
    PostMessageA(owner, WM_COMMAND, exitId, 0);
    SetTimer(nullptr, 0, 100, &EndTheMenu);
  });
  Press(f.Label1, true);
  testing_support::PumpFor(100);
  EXPECT_EQ(forms.loaded<frmFAQ>(), nullptr);
  EXPECT_EQ(forms.loaded<frmMenu>(), nullptr);
  EXPECT_FALSE(forms.AnyLoaded());
}

TEST_F(FaqTitle, APressOnAnyOtherLabelOfEitherWindowDoesNothing) {
  frmFAQ& f = forms.get<frmFAQ>();
  frmAbout& a = forms.get<frmAbout>();
  f.Show();
  a.Show();
  const RECT faqAt = [&] {
    RECT r;
    GetWindowRect(f.Hwnd(), &r);
    return r;
  }();
  std::vector<toolkit::Label*> others = {&a.lblTitle, &a.lblDescription, &a.lblVersion};
  for (toolkit::Label* l :
       {&f.Label2,  &f.Label3,  &f.Label4,  &f.Label5,  &f.Label6,  &f.Label7,  &f.Label23,
        &f.Label24, &f.Label22, &f.Label20, &f.Label25, &f.Label21, &f.Label26, &f.Label27,
        &f.Label10, &f.Label11, &f.Label12, &f.Label13, &f.Label14, &f.Label15}) {
    others.push_back(l);
  }
  for (toolkit::Label* l : others) {
    Press(*l, false);
    Press(*l, true);
  }
  EXPECT_TRUE(g_captionPresses.empty());
  EXPECT_TRUE(popups.empty());
  RECT r;
  GetWindowRect(f.Hwnd(), &r);
  EXPECT_TRUE(EqualRect(&r, &faqAt));
}

}  // namespace
