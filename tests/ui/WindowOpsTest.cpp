// TopMost's rectangle and values, the window drag, and the wait that lets events run.
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "toolkit/Controls.h"
#include "toolkit/Registry.h"
#include "toolkit/Twips.h"
#include "ui/WindowOps.h"

namespace {

// The divisions truncate where the inputs round: at 12 twips per pixel, 13110 / 12 = 1092.5 gives
// 1092, and in the third case 44 / 15 = 2.93 gives 2.
TEST(TopMostRect, RoundsHalvesToEvenThenTruncates) {
  struct Case {
    double left, top, width, height, tx, ty;
    ui::PixelRect want;
  } cases[] = {
      {13110, 2595, 915, 555, 15, 15, {874, 173, 61, 37}},
      {13110, 2595, 915, 555, 12, 12, {1092, 216, 76, 46}},
      // Halves go to the even neighbour: 29.5 -> 30, 30.5 -> 30, 44.5 -> 44 before dividing.
      {29.5, 30.5, 44.5, 45.5, 15, 15, {2, 2, 2, 3}},
      // A twips-per-pixel of 12.5 rounds to 12, of 14.5 to 14.
      {120, 140, 240, 280, 12.5, 14.5, {10, 10, 20, 20}},
      // Negative places truncate towards zero.
      {-150, -29, 915, 555, 15, 15, {-10, -1, 61, 37}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top << " at " << c.tx);
    EXPECT_EQ(ui::TopMostRect(c.left, c.top, c.width, c.height, c.tx, c.ty), c.want);
  }
}

class Small : public toolkit::Form {
 public:
  Small() {
    caption_ = "Small";
    borderStyle_ = toolkit::BorderStyle::None;
    showInTaskbar_ = false;
    SetDesignBounds(1500, 1500, 915, 555);
    // The timer is a member, so it already exists when this body sets it up. It starts disabled,
    // so ticks stays 0 until a test enables it.
    tick.SetInterval(30);
    tick.SetEnabled(false);
    tick.Tick = [this] { ++ticks; };
  }
  toolkit::Timer tick{this};
  int ticks = 0;
};

// Asks the window itself for its style, so the tests don't rest on what the form believes.
bool IsTopmost(HWND h) { return (GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

class WindowOps : public ::testing::Test {
 protected:
  void TearDown() override { registry.Reset(); }
  toolkit::Registry registry;
};

TEST_F(WindowOps, TopMostTakesOnlyMinusOneAndZero) {
  Small& w = registry.get<Small>();
  w.Show();
  ui::TopMost(w, -1);
  EXPECT_TRUE(IsTopmost(w.Hwnd()));
  // Tried while the window is topmost, so a value wrongly taken as "off" would show. The 1 after
  // the switch to 0 checks the opposite direction.
  for (int other : {1, -2, 5}) {
    ui::TopMost(w, other);
    EXPECT_TRUE(IsTopmost(w.Hwnd())) << other;
  }
  ui::TopMost(w, 0);
  EXPECT_FALSE(IsTopmost(w.Hwnd()));
  ui::TopMost(w, 1);
  EXPECT_FALSE(IsTopmost(w.Hwnd()));
  // The window keeps its place and size in pixels.
  RECT r;
  GetWindowRect(w.Hwnd(), &r);
  // Design bounds are in twips: at 15 per pixel, left is 100 and width 61.
  EXPECT_EQ(r.left, 1500 / toolkit::TwipsPerPixelX());
  EXPECT_EQ(r.right - r.left, 915 / toolkit::TwipsPerPixelX());
}

TEST_F(WindowOps, TimedWaitLetsTimersRunAndLastsItsTime) {
  Small& w = registry.get<Small>();
  w.tick.SetEnabled(true);
  ULONGLONG start = GetTickCount64();
  ui::TimedWait(200);
  ULONGLONG took = GetTickCount64() - start;
  EXPECT_GE(took, 200u);
  EXPECT_LT(took, 2000u);
  // A 30 ms timer has room for about six ticks in 200 ms; asking for two leaves slack on a busy
  // machine.
  EXPECT_GE(w.ticks, 2);
}

TEST_F(WindowOps, TimedWaitGoesThroughTheClock) {
  testing_support::FakeClock clock;
  ULONGLONG start = GetTickCount64();
  ui::TimedWait(700);
  EXPECT_LT(GetTickCount64() - start, 150u);  // recorded, not waited
  // Exactly one entry is expected, so a wait split into shorter slices would fail here.
  EXPECT_EQ(clock.waits, std::vector<DWORD>{700});
}

}  // namespace
