// Controls as the windows use them: the drop-down list's Click, text box Change, label colours,
// the flat buttons as painted and the message-box seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "support/Screen.h"
#include "support/TestSupport.h"
#include "toolkit/AppInfo.h"
#include "toolkit/Controls.h"
#include "toolkit/Registry.h"

namespace {

class Panel : public toolkit::Form {
 public:
  Panel() {
    caption_ = "Panel";
    combo.SetBounds(100, 100, 1500, 315);
    combo.Click = [this] { clicks.push_back(combo.Text()); };
    text.SetBounds(100, 600, 1500, 315);
    text.Change = [this] { ++changes; };
    label.SetBounds(100, 1000, 1500, 315);
  }
  toolkit::ComboBox combo{this};
  toolkit::TextBox text{this};
  toolkit::Label label{this};
  std::vector<std::string> clicks;
  int changes = 0;
};

class Controls : public ::testing::Test {
 protected:
  void TearDown() override { registry.Reset(); }
  toolkit::Registry registry;
};

TEST_F(Controls, ComboClickFiresOnAPickAndArrowKeysButNeverOnTyping) {
  Panel& p = registry.get<Panel>();
  for (const char* item : {"1", "2", "15"}) p.combo.AddItem(item);
  p.Show();

  // A pick in the list arrives as a selection change from the control itself.
  SendMessageA(p.combo.Hwnd(), CB_SETCURSEL, 2, 0);
  SendMessageA(p.Hwnd(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(p.combo.Hwnd()), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(p.combo.Hwnd()));
  ASSERT_EQ(p.clicks, std::vector<std::string>{"15"});
  EXPECT_EQ(p.combo.Text(), "15");
  EXPECT_EQ(p.combo.ListIndex(), 2);

  // An arrow key on the closed list moves the selection: Click again, with the new entry.
  p.combo.SetFocus();
  SendMessageA(p.combo.Hwnd(), WM_KEYDOWN, VK_UP, 0);
  ASSERT_EQ(p.clicks.size(), 2u);
  EXPECT_EQ(p.clicks[1], "2");

  // Typing changes the text only.
  HWND edit = GetWindow(p.combo.Hwnd(), GW_CHILD);
  ASSERT_NE(edit, nullptr);
  SendMessageA(edit, WM_CHAR, '7', 0);
  testing_support::PumpFor(20);
  EXPECT_EQ(p.clicks.size(), 2u);
  // Setting the text from code is no click either.
  p.combo.SetText("Time Frames");
  EXPECT_EQ(p.combo.Text(), "Time Frames");
  EXPECT_EQ(p.clicks.size(), 2u);
}

// A label with a text margin keeps its text that far off both edges, in its own colours, as it
// paints itself and as it prints; without one the text starts at the edge, as the class draws it.
TEST_F(Controls, ALabelWithATextMarginKeepsItsTextOffBothEdges) {
  using testing_support::Shot;
  constexpr COLORREF kBack = 0x00C0C0C0, kFore = 0x00800000;
  constexpr int kMargin = 3;
  Panel& p = registry.get<Panel>();
  p.label.SetBounds(100, 1000, 1500, 1200);  // several lines of text
  p.label.SetBackColor(kBack);
  p.label.SetForeColor(kFore);
  // Lines of narrow words, so that each wrapped line ends close to the room's right edge.
  p.label.SetCaption("W l l l l l l l l l l l l l l l l l l l l l l l l l l l l l l l l l l l l l");
  p.Show();
  const HWND h = p.label.Hwnd();

  TEXTMETRICA tm = {};
  {
    const testing_support::WindowDC dc(h);
    const testing_support::Selection font(
        dc.get(), reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)));
    GetTextMetricsA(dc.get(), &tm);
  }
  const int lineHeight = tm.tmHeight;
  ASSERT_GT(lineHeight, 0);

  const Shot plain(h);
  ASSERT_GT(plain.w, 2 * kMargin);
  EXPECT_GT(plain.Count(kFore, 0, kMargin), 0) << "the class draws from the very edge";

  p.label.SetTextMargin(kMargin);
  EXPECT_EQ(reinterpret_cast<INT_PTR>(GetPropA(h, toolkit::Label::kTextMarginProp)), kMargin);
  for (Shot::From from : {Shot::From::kRepaint, Shot::From::kPrint}) {
    SCOPED_TRACE(from == Shot::From::kPrint ? "printed" : "painted");
    const Shot shot(h, from);
    const int all = shot.Height() * kMargin;
    EXPECT_EQ(shot.Count(kBack, 0, kMargin), all);
    EXPECT_EQ(shot.Count(kBack, shot.w - kMargin, shot.w), all);
    EXPECT_GT(shot.Count(kFore, kMargin, shot.w - kMargin), 0);
    // Still wrapped: ink over more than one line's height.
    int top = shot.Height(), bottom = -1;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.w; ++x) {
        if (shot.At(x, y) != kFore) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    EXPECT_GT(bottom - top + 1, lineHeight);
  }

  p.label.SetTextMargin(0);
  EXPECT_EQ(GetPropA(h, toolkit::Label::kTextMarginProp), nullptr);
}

TEST_F(Controls, TextBoxChangeFollowsEveryChangeOfItsText) {
  Panel& p = registry.get<Panel>();
  p.text.SetText("abc");
  EXPECT_EQ(p.changes, 1);
  p.text.SetText("abc");  // no change, no event
  EXPECT_EQ(p.changes, 1);
  SendMessageA(p.text.Hwnd(), EM_SETSEL, 3, 3);
  SendMessageA(p.text.Hwnd(), WM_CHAR, 'd', 0);
  EXPECT_EQ(p.text.Text(), "abcd");
  EXPECT_EQ(p.changes, 2);
}

TEST_F(Controls, LabelColoursArePaintedWithABrushTheLabelKeeps) {
  Panel& p = registry.get<Panel>();
  p.label.SetBackColor(0x00C0C0C0);
  p.label.SetForeColor(0x0080FFFF);
  HDC dc = GetDC(p.label.Hwnd());
  auto first = reinterpret_cast<HBRUSH>(SendMessageA(p.Hwnd(), WM_CTLCOLORSTATIC,
                                                     reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(p.label.Hwnd())));
  EXPECT_EQ(GetTextColor(dc), 0x0080FFFFu);
  auto second = reinterpret_cast<HBRUSH>(SendMessageA(p.Hwnd(), WM_CTLCOLORSTATIC,
                                                      reinterpret_cast<WPARAM>(dc),
                                                      reinterpret_cast<LPARAM>(p.label.Hwnd())));
  EXPECT_EQ(first, second);  // one brush per colour, not one per paint
  LOGBRUSH lb;
  GetObjectA(first, sizeof lb, &lb);
  EXPECT_EQ(lb.lbColor, 0x00C0C0C0u);
  ReleaseDC(p.label.Hwnd(), dc);
}

// A white flat button, with room around it so that nothing else is painted over it.
class ButtonPanel : public toolkit::Form {
 public:
  ButtonPanel() {
    caption_ = "Buttons";
    SetDesignBounds(0, 0, 3000, 1500);
    button.SetCaption("Ok");
    button.SetBounds(600, 300, 1200, 375);
    button.SetGraphical(true);
    button.SetBackColor(0x00FFFFFF);
    button.Click = [this] { ++clicks; };
  }
  toolkit::CommandButton button{this};
  int clicks = 0;
};

constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kBorder = toolkit::CommandButton::kFlatBorderColor;

// The colours found on the ring of pixels that lies inset pixels in from the button's edge.
std::set<COLORREF> Ring(const testing_support::Shot& shot, int inset) {
  std::set<COLORREF> out;
  const int right = shot.w - 1 - inset, bottom = shot.Height() - 1 - inset;
  for (int x = inset; x <= right; ++x) out.insert({shot.At(x, inset), shot.At(x, bottom)});
  for (int y = inset; y <= bottom; ++y) out.insert({shot.At(inset, y), shot.At(right, y)});
  return out;
}

// The caption's pixels, well inside the border and the focus mark, as points.
std::set<std::pair<int, int>> CaptionPixels(const testing_support::Shot& shot) {
  std::set<std::pair<int, int>> out;
  for (int y = 5; y < shot.Height() - 5; ++y) {
    for (int x = 5; x < shot.w - 5; ++x) {
      if (shot.At(x, y) != kWhite) out.insert({x, y});
    }
  }
  return out;
}

void MouseButton(DWORD flags) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  SendInput(1, &in, sizeof in);
}

TEST_F(Controls, AFlatButtonHasAThinBorderAndLooksPressedOnlyWhileTheMouseHoldsIt) {
  using testing_support::Shot;
  ButtonPanel& p = registry.get<ButtonPanel>();
  p.Show();
  SetForegroundWindow(p.Hwnd());
  testing_support::PumpFor(100);
  const HWND b = p.button.Hwnd();

  // At rest: one thin border, and the button's own white right up to it, with no light or dark
  // edge anywhere.
  const Shot rest(b);
  ASSERT_TRUE(rest.copied);
  EXPECT_EQ(Ring(rest, 0), std::set<COLORREF>{kBorder});
  EXPECT_EQ(Ring(rest, 1), std::set<COLORREF>{kWhite});
  EXPECT_EQ(Ring(rest, 2), std::set<COLORREF>{kWhite});
  const auto caption = CaptionPixels(rest);
  ASSERT_FALSE(caption.empty());

  // Held down by the real mouse: the border doubles and the caption moves down and right.
  POINT home{};
  GetCursorPos(&home);
  RECT r;
  GetWindowRect(b, &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  testing_support::PumpFor(150);
  const Shot held(b, Shot::From::kScreen);
  MouseButton(MOUSEEVENTF_LEFTUP);
  testing_support::PumpFor(150);
  SetCursorPos(home.x, home.y);
  EXPECT_EQ(Ring(held, 0), std::set<COLORREF>{kBorder});
  EXPECT_EQ(Ring(held, 1), std::set<COLORREF>{kBorder});
  std::set<std::pair<int, int>> moved;
  for (auto [x, y] : caption) moved.insert({x + 1, y + 1});
  EXPECT_EQ(CaptionPixels(held), moved);
  EXPECT_EQ(p.clicks, 1);

  // Let go: flat again (with the focus mark further in, which the press gave it).
  const Shot after(b);
  EXPECT_EQ(Ring(after, 0), std::set<COLORREF>{kBorder});
  EXPECT_EQ(Ring(after, 1), std::set<COLORREF>{kWhite});
  EXPECT_EQ(CaptionPixels(after), caption);
}

TEST_F(Controls, AFlatButtonPaintsWithTheObjectsItKeeps) {
  ButtonPanel& p = registry.get<ButtonPanel>();
  p.Show();
  testing_support::PumpFor(50);
  const HANDLE self = GetCurrentProcess();
  const DWORD before = GetGuiResources(self, GR_GDIOBJECTS);
  for (int i = 0; i < 200; ++i) {
    // Pressed and at rest in turn, so both looks are painted.
    SendMessageA(p.button.Hwnd(), BM_SETSTATE, i % 2, 0);
    RedrawWindow(p.button.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  EXPECT_EQ(GetGuiResources(self, GR_GDIOBJECTS), before);
}

TEST(MsgBox, GoesThroughTheSeamWithTheApplicationTitle) {
  testing_support::MsgBoxRecorder boxes;
  toolkit::MsgBox("Im sorry");
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Im sorry");
  EXPECT_EQ(boxes.titles[0], toolkit::AppTitle());
}

}  // namespace
