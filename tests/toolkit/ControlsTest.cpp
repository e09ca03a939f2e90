// Controls as the windows use them: the drop-down list's Click, text box Change, label colours
// and the message-box seam.
#include <gtest/gtest.h>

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
  SendMessageA(p.combo.hwnd(), CB_SETCURSEL, 2, 0);
  SendMessageA(p.hwnd(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(p.combo.hwnd()), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(p.combo.hwnd()));
  ASSERT_EQ(p.clicks, std::vector<std::string>{"15"});
  EXPECT_EQ(p.combo.Text(), "15");
  EXPECT_EQ(p.combo.ListIndex(), 2);

  // An arrow key on the closed list moves the selection: Click again, with the new entry.
  p.combo.SetFocus();
  SendMessageA(p.combo.hwnd(), WM_KEYDOWN, VK_UP, 0);
  ASSERT_EQ(p.clicks.size(), 2u);
  EXPECT_EQ(p.clicks[1], "2");

  // Typing changes the text only.
  HWND edit = GetWindow(p.combo.hwnd(), GW_CHILD);
  ASSERT_NE(edit, nullptr);
  SendMessageA(edit, WM_CHAR, '7', 0);
  testing_support::PumpFor(20);
  EXPECT_EQ(p.clicks.size(), 2u);
  // Setting the text from code is no click either.
  p.combo.SetText("Time Frames");
  EXPECT_EQ(p.combo.Text(), "Time Frames");
  EXPECT_EQ(p.clicks.size(), 2u);
}

TEST_F(Controls, TextBoxChangeFollowsEveryChangeOfItsText) {
  Panel& p = registry.get<Panel>();
  p.text.SetText("abc");
  EXPECT_EQ(p.changes, 1);
  p.text.SetText("abc");  // no change, no event
  EXPECT_EQ(p.changes, 1);
  SendMessageA(p.text.hwnd(), EM_SETSEL, 3, 3);
  SendMessageA(p.text.hwnd(), WM_CHAR, 'd', 0);
  EXPECT_EQ(p.text.Text(), "abcd");
  EXPECT_EQ(p.changes, 2);
}

TEST_F(Controls, LabelColoursArePaintedWithABrushTheLabelKeeps) {
  Panel& p = registry.get<Panel>();
  p.label.SetBackColor(0x00C0C0C0);
  p.label.SetForeColor(0x0080FFFF);
  HDC dc = GetDC(p.label.hwnd());
  auto first = reinterpret_cast<HBRUSH>(SendMessageA(
      p.hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
      reinterpret_cast<LPARAM>(p.label.hwnd())));
  EXPECT_EQ(GetTextColor(dc), 0x0080FFFFu);
  auto second = reinterpret_cast<HBRUSH>(SendMessageA(
      p.hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
      reinterpret_cast<LPARAM>(p.label.hwnd())));
  EXPECT_EQ(first, second);  // one brush per colour, not one per paint
  LOGBRUSH lb;
  GetObjectA(first, sizeof lb, &lb);
  EXPECT_EQ(lb.lbColor, 0x00C0C0C0u);
  ReleaseDC(p.label.hwnd(), dc);
}

TEST(MsgBox, GoesThroughTheSeamWithTheApplicationTitle) {
  testing_support::MsgBoxRecorder boxes;
  toolkit::MsgBox("Im sorry");
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Im sorry");
  EXPECT_EQ(boxes.titles[0], toolkit::AppTitle());
}

}  // namespace
