// The progress bar as the screen shows it: how far its value fills it, its fore colour, the
// caption over both parts, and the graphical mode that paints from two pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Screen.h"
#include "support/TestSupport.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Registry.h"

namespace {

constexpr COLORREF kFore = RGB(200, 20, 20);
constexpr COLORREF kBack = RGB(250, 250, 250);

class BarPanel : public toolkit::Form {
 public:
  BarPanel() {
    caption_ = "Bar panel";
    borderStyle_ = toolkit::BorderStyle::None;
    SetDesignBounds(300, 300, 4800, 900);
    bar.SetBounds(120, 300, 4320, 240);
    bar.SetForeColor(kFore);
    bar.SetBackColor(kBack);
  }
  toolkit::ProgressBar bar{this};
};

using testing_support::Shot;

// A 290 x 15 picture: one colour left of split, another from it on.
toolkit::UniqueBitmap TwoTone(COLORREF left, COLORREF right, int split) {
  HDC screen = GetDC(nullptr);
  toolkit::UniqueBitmap bmp(CreateCompatibleBitmap(screen, 290, 15));
  HDC mem = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(mem, bmp.get());
  RECT l = {0, 0, split, 15}, r = {split, 0, 290, 15};
  toolkit::UniqueBrush lb(CreateSolidBrush(left)), rb(CreateSolidBrush(right));
  FillRect(mem, &l, lb.get());
  FillRect(mem, &r, rb.get());
  SelectObject(mem, old);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return bmp;
}

class ProgressBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel = &registry.get<BarPanel>();
    panel->Show();
    testing_support::PumpFor(30);
  }
  void TearDown() override { registry.Reset(); }
  toolkit::ProgressBar& Bar() { return panel->bar; }
  toolkit::Registry registry;
  BarPanel* panel = nullptr;
};

TEST_F(ProgressBarTest, TheValueFillsItsShareOfTheBarInTheForeColour) {
  for (int value : {1, 25, 50, 99, 100}) {
    Bar().SetValue(value);
    Shot shot(Bar().Hwnd());
    ASSERT_GT(shot.w, 100);
    const int filled = shot.w * value / 100;
    SCOPED_TRACE("value " + std::to_string(value) + ", " + std::to_string(filled) + " pixels");
    EXPECT_GT(filled, 0) << "even the first step shows";
    EXPECT_EQ(shot.At(0, shot.Middle()), kFore);
    EXPECT_EQ(shot.At(filled - 1, shot.Middle()), kFore);
    if (filled < shot.w) {
      EXPECT_EQ(shot.At(filled, shot.Middle()), kBack);
      EXPECT_EQ(shot.At(shot.w - 1, shot.Middle()), kBack);
    }
  }
  // Out of range is held at the ends.
  Bar().SetValue(250);
  EXPECT_EQ(Bar().Value(), 100);
  Bar().SetValue(-3);
  EXPECT_EQ(Bar().Value(), 0);
  EXPECT_EQ(Shot(Bar().Hwnd()).Count(kFore), 0) << "an empty bar";
}

TEST_F(ProgressBarTest, ANewForeColourRepaintsTheFilledPart) {
  Bar().SetValue(50);
  testing_support::PumpFor(20);
  Bar().SetForeColor(RGB(27, 171, 7));
  // The bar asks for its own paint: let it come as the message loop would.
  testing_support::PumpFor(20);
  HDC dc = GetDC(Bar().Hwnd());
  RECT r;
  GetClientRect(Bar().Hwnd(), &r);
  EXPECT_EQ(GetPixel(dc, r.right / 4, r.bottom / 2), RGB(27, 171, 7));
  ReleaseDC(Bar().Hwnd(), dc);
}

TEST_F(ProgressBarTest, TheCaptionIsDrawnCentredOverBothPartsAndTheEmptyCaptionShowsNone) {
  Bar().SetCaption("MMMMMMMM");
  EXPECT_EQ(Bar().Caption(), "MMMMMMMM");

  // Over the empty part it is drawn in the fore colour; its ink sits about the middle.
  Bar().SetValue(0);
  Shot empty(Bar().Hwnd());
  ASSERT_GT(empty.Count(kFore), 20);
  int first = empty.w, last = -1;
  for (int x = 0; x < empty.w; ++x) {
    if (empty.Count(kFore, x, x + 1)) {
      first = std::min(first, x);
      last = x;
    }
  }
  // Within a few pixels: the font's reported widths and its drawn ones differ a little.
  EXPECT_NEAR((first + last) / 2, empty.w / 2, empty.w / 20) << first << " to " << last;

  // Over the filled part, in the back colour, so it stays readable.
  Bar().SetValue(100);
  EXPECT_GT(Shot(Bar().Hwnd()).Count(kBack), 20);

  // Half filled: the caption shows in both colours at once.
  Bar().SetValue(50);
  Shot half(Bar().Hwnd());
  EXPECT_GT(half.Count(kBack, 0, half.w / 2), 0);
  EXPECT_GT(half.Count(kFore, half.w / 2, half.w), 0);

  Bar().SetCaption("");
  Bar().SetValue(0);
  EXPECT_EQ(Shot(Bar().Hwnd()).Count(kFore), 0);
  Bar().SetValue(100);
  EXPECT_EQ(Shot(Bar().Hwnd()).Count(kBack), 0);
}

TEST_F(ProgressBarTest, TheCaptionIsDrawnInTheFontTheBarWasGiven) {
  const HWND h = Bar().Hwnd();
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)), panel->FontHandle());
  Bar().SetCaption("MMMM");
  const int inkBefore = Shot(h).Count(kFore);
  ASSERT_GT(inkBefore, 0);

  LOGFONTA lf = {};
  lf.lfHeight = -14;
  lf.lfWeight = FW_BOLD;
  lstrcpyA(lf.lfFaceName, "Arial");
  toolkit::UniqueFont big(CreateFontIndirectA(&lf));
  SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(big.get()), TRUE);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)), big.get());
  testing_support::PumpFor(20);
  EXPECT_GT(Shot(h).Count(kFore), inkBefore) << "larger, bolder letters";
  // The bar keeps only the handle: give it back the form's before this font goes.
  SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(panel->FontHandle()), FALSE);
}

TEST_F(ProgressBarTest, GraphicalModePaintsTheTrackAndUncoversTheFillPicture) {
  const COLORREF track = RGB(10, 200, 30);
  const COLORREF fillLeft = RGB(200, 10, 130), fillRight = RGB(40, 40, 220);
  toolkit::UniqueBitmap trackPicture = TwoTone(track, track, 145);
  toolkit::UniqueBitmap fillPicture = TwoTone(fillLeft, fillRight, 145);
  Bar().SetTrackPicture(trackPicture.get());
  Bar().SetFillPicture(fillPicture.get());
  Bar().SetGraphical(true);
  EXPECT_TRUE(Bar().Graphical());

  Bar().SetValue(50);
  Shot half(Bar().Hwnd());
  const int y = half.Middle();
  EXPECT_EQ(half.At(2, y), fillLeft);
  EXPECT_EQ(half.At(half.w / 4, y), fillLeft);
  EXPECT_EQ(half.At(half.w * 3 / 4, y), track);
  EXPECT_EQ(half.At(half.w - 1, y), track);
  EXPECT_EQ(half.Count(kFore) + half.Count(kBack), 0) << "no plain colour, and no caption";

  // The fill picture lies over the whole bar: full, its right half shows on the right.
  Bar().SetValue(100);
  Shot full(Bar().Hwnd());
  EXPECT_EQ(full.At(full.w / 4, y), fillLeft);
  EXPECT_EQ(full.At(full.w * 3 / 4, y), fillRight);

  // The caption is in the fore colour, over both pictures.
  Bar().SetValue(50);
  Bar().SetCaption("MMMMMMMMMMMMMMMM");
  Shot captioned(Bar().Hwnd());
  EXPECT_GT(captioned.Count(kFore, 0, captioned.w / 2), 0);
  EXPECT_GT(captioned.Count(kFore, captioned.w / 2, captioned.w), 0);
  EXPECT_EQ(captioned.Count(kBack), 0);

  // Printing the bar draws the same as painting it on the screen.
  EXPECT_EQ(Shot(Bar().Hwnd(), Shot::From::kPrint).pixels, captioned.pixels);

  Bar().SetGraphical(false);
  Bar().SetCaption("");
  Shot plain(Bar().Hwnd());
  EXPECT_EQ(plain.At(plain.w / 4, y), kFore);
  EXPECT_EQ(plain.At(plain.w * 3 / 4, y), kBack);
}

}  // namespace
