// The splash artwork, painted into DIB sections: gradients pixel by pixel, the dial and the
// lettering with GDI.
#include "startup/SplashArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "toolkit/AppInfo.h"
#include "toolkit/Dib.h"

namespace startup {
namespace {

using toolkit::BlendColor;
using toolkit::MakeDib;
using toolkit::Pixel;
using toolkit::UniquePen;

constexpr COLORREF kRing = RGB(198, 208, 222);
constexpr COLORREF kFace = RGB(34, 44, 58);
constexpr COLORREF kWedge = RGB(226, 168, 64);
constexpr COLORREF kTick = RGB(150, 166, 186);
constexpr COLORREF kHand = RGB(244, 246, 250);
constexpr COLORREF kTitle = RGB(236, 240, 246);
constexpr COLORREF kSubtitle = RGB(160, 178, 200);

// A bevelled strip: light top row, a gradient from body to shadow, a dark bottom row, and the
// two ends one step darker than the row they end.
toolkit::UniqueBitmap MakeBarPicture(COLORREF light, COLORREF body, COLORREF shadow,
                                     COLORREF dark) {
  DWORD* px = nullptr;
  toolkit::UniqueBitmap picture = MakeDib(kBarPictureWidth, kBarPictureHeight, px);
  if (!picture) return picture;
  for (int y = 0; y < kBarPictureHeight; ++y) {
    COLORREF c = y == 0 ? light
                 : y == kBarPictureHeight - 1
                     ? dark
                     : BlendColor(body, shadow, y - 1, kBarPictureHeight - 3);
    COLORREF end = BlendColor(c, dark, 1, 2);
    DWORD* row = px + static_cast<size_t>(y) * kBarPictureWidth;
    for (int x = 0; x < kBarPictureWidth; ++x) row[x] = Pixel(c);
    row[0] = row[kBarPictureWidth - 1] = Pixel(end);
  }
  GdiFlush();
  return picture;
}

toolkit::UniqueFont Lettering(int pixelHeight, bool bold) {
  return toolkit::UniqueFont(CreateFontA(-pixelHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                                         FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                         CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                         VARIABLE_PITCH | FF_SWISS, "Arial"));
}

void Letter(HDC dc, const std::string& text, RECT r, int pixelHeight, bool bold, COLORREF color) {
  if (r.bottom <= r.top) return;
  toolkit::UniqueFont font = Lettering(pixelHeight, bold);
  HGDIOBJ old = SelectObject(dc, font.get());
  SetTextColor(dc, color);
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}

// A stopwatch face with three quarters of its time left: ring, crown, amber wedge, ticks, hand.
void Dial(HDC dc, int cx, int cy, int r) {
  if (r < 8) return;
  toolkit::UniqueBrush face(CreateSolidBrush(kFace));
  toolkit::UniqueBrush ring(CreateSolidBrush(kRing));
  toolkit::UniqueBrush wedge(CreateSolidBrush(kWedge));
  UniquePen ringPen(CreatePen(PS_SOLID, std::max(2, r / 18), kRing));
  UniquePen none(CreatePen(PS_NULL, 0, 0));
  UniquePen tick(CreatePen(PS_SOLID, std::max(1, r / 30), kTick));
  UniquePen hand(CreatePen(PS_SOLID, std::max(2, r / 16), kHand));
  HGDIOBJ oldPen = SelectObject(dc, none.get());
  HGDIOBJ oldBrush = SelectObject(dc, ring.get());

  const int crownW = std::max(4, r / 5), crownH = std::max(3, r / 7);
  Rectangle(dc, cx - crownW / 2, cy - r - crownH - 1, cx + crownW / 2 + 1, cy - r + 2);

  SelectObject(dc, ringPen.get());
  SelectObject(dc, face.get());
  Ellipse(dc, cx - r, cy - r, cx + r + 1, cy + r + 1);

  // GDI draws the arc counter-clockwise on the screen: from nine o'clock round by six and three
  // to twelve, which is the time still to run.
  const int w = r * 82 / 100;
  SelectObject(dc, none.get());
  SelectObject(dc, wedge.get());
  Pie(dc, cx - w, cy - w, cx + w + 1, cy + w + 1, cx - w, cy, cx, cy - w);

  SelectObject(dc, tick.get());
  for (int k = 0; k < 12; ++k) {
    const double a = k * 3.14159265358979 / 6;
    const double inner = r * 0.86, outer = r * 0.96;
    MoveToEx(dc, cx + static_cast<int>(std::lround(std::sin(a) * inner)),
             cy - static_cast<int>(std::lround(std::cos(a) * inner)), nullptr);
    LineTo(dc, cx + static_cast<int>(std::lround(std::sin(a) * outer)),
           cy - static_cast<int>(std::lround(std::cos(a) * outer)));
  }

  SelectObject(dc, hand.get());
  MoveToEx(dc, cx, cy, nullptr);
  LineTo(dc, cx - r * 70 / 100, cy);
  SelectObject(dc, none.get());
  SelectObject(dc, ring.get());
  const int cap = std::max(2, r / 12);
  Ellipse(dc, cx - cap, cy - cap, cx + cap + 1, cy + cap + 1);

  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
}

}  // namespace

toolkit::UniqueBitmap MakeSplashPicture(int width, int height, int barTop, int barBottom) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  barTop = std::clamp(barTop, 0, height);
  barBottom = std::clamp(barBottom, barTop, height);
  DWORD* px = nullptr;
  toolkit::UniqueBitmap picture = MakeDib(width, height, px);
  if (!picture) return picture;
  for (int y = 0; y < height; ++y) {
    const DWORD value = Pixel(BlendColor(kSplashTop, kSplashBottom, y, height - 1));
    std::fill(px + static_cast<size_t>(y) * width, px + static_cast<size_t>(y + 1) * width, value);
  }

  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return picture;
  HGDIOBJ oldBitmap = SelectObject(dc, picture.get());
  SetBkMode(dc, TRANSPARENT);

  // Above the bar: the dial, and the name between it and the bar.
  const int titleHeight = std::max(8, height * 9 / 100);
  const int titleTop = barTop - titleHeight - std::max(4, height / 30);
  const int dialRoom = titleTop - height / 20;
  const int r = std::min(width * 22 / 100, dialRoom * 42 / 100);
  Dial(dc, width / 2, height / 20 + dialRoom / 2 + r / 12, r);
  Letter(dc, toolkit::AppTitle(), {0, titleTop, width, barTop - 2}, titleHeight, true, kTitle);

  // Below it: what the program is, and its version near the foot.
  const int subHeight = std::max(7, height * 55 / 1000);
  const int subTop = barBottom + std::max(4, height / 30);
  Letter(dc, "Countdown Timer", {0, subTop, width, subTop + subHeight * 3 / 2}, subHeight, false,
         kSubtitle);
  // A program without its version resource (a bare test build) shows no version at all.
  const toolkit::AppVersion& v = toolkit::AppVersionNumbers();
  if (v.major || v.minor || v.revision) {
    const std::string version = "Version " + std::to_string(v.major) + "." +
                                std::to_string(v.minor) + "." + std::to_string(v.revision);
    const int verHeight = std::max(6, height * 4 / 100);
    Letter(dc, version, {0, height - verHeight * 5 / 2, width, height - verHeight / 2}, verHeight,
           false, kSubtitle);
  }

  SelectObject(dc, oldBitmap);
  DeleteDC(dc);
  GdiFlush();
  return picture;
}

toolkit::UniqueBitmap MakeGreyBarPicture() {
  return MakeBarPicture(RGB(128, 128, 128), RGB(94, 94, 94), RGB(60, 60, 60), RGB(42, 42, 42));
}

toolkit::UniqueBitmap MakeSlateBarPicture() {
  return MakeBarPicture(RGB(122, 144, 172), RGB(82, 104, 132), RGB(48, 62, 82), RGB(32, 42, 56));
}

}  // namespace startup
