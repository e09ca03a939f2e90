// The balloon's background picture, painted into a DIB section: the gradient pixel by pixel,
// the balloon body and its tail with GDI.
#include "countdown/BalloonArt.h"

namespace countdown {
namespace {

// The balloon's shape shows the picture under the window's pixels 309..417 across and
// 339..395 down; the picture box starts 232 pixels left of the window and 368 above it (its
// Left -3480 and Top -5520 twips at 15 twips per pixel). So the body lies here in the picture:
constexpr int kBodyLeft = 309 + 232;
constexpr int kBodyTop = 339 + 368;
constexpr int kBodyRight = 417 + 232;   // exclusive
constexpr int kBodyBottom = 380 + 368;  // exclusive
constexpr int kCorner = 12;

constexpr COLORREF kSkyTop = RGB(218, 230, 242);
constexpr COLORREF kSkyBottom = RGB(126, 150, 178);
constexpr COLORREF kEdge = RGB(98, 118, 142);

int Blend(int from, int to, int step, int steps) { return from + (to - from) * step / steps; }

}  // namespace

toolkit::UniqueBitmap MakeBalloonPicture() {
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = kBalloonPictureWidth;
  bi.bmiHeader.biHeight = -kBalloonPictureHeight;  // top-down rows
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  toolkit::UniqueBitmap picture(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!picture || !bits) return toolkit::UniqueBitmap();

  // The sky: one colour per row, light at the top and deeper towards the bottom.
  auto* px = static_cast<DWORD*>(bits);
  for (int y = 0; y < kBalloonPictureHeight; ++y) {
    int r = Blend(GetRValue(kSkyTop), GetRValue(kSkyBottom), y, kBalloonPictureHeight - 1);
    int g = Blend(GetGValue(kSkyTop), GetGValue(kSkyBottom), y, kBalloonPictureHeight - 1);
    int b = Blend(GetBValue(kSkyTop), GetBValue(kSkyBottom), y, kBalloonPictureHeight - 1);
    DWORD value =
        (static_cast<DWORD>(r) << 16) | (static_cast<DWORD>(g) << 8) | static_cast<DWORD>(b);
    DWORD* row = px + static_cast<size_t>(y) * kBalloonPictureWidth;
    for (int x = 0; x < kBalloonPictureWidth; ++x) row[x] = value;
  }

  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return picture;
  HGDIOBJ oldBitmap = SelectObject(dc, picture.get());
  toolkit::UniqueBrush slate(CreateSolidBrush(kBalloonSlate));
  toolkit::UniqueHandle<HPEN, toolkit::GdiDeleter> edge(CreatePen(PS_SOLID, 1, kEdge));
  toolkit::UniqueHandle<HPEN, toolkit::GdiDeleter> plain(CreatePen(PS_SOLID, 1, kBalloonSlate));
  HGDIOBJ oldBrush = SelectObject(dc, slate.get());
  HGDIOBJ oldPen = SelectObject(dc, edge.get());

  // The body, with round corners: the shape's corners are square, so the sky shows in them.
  RoundRect(dc, kBodyLeft, kBodyTop, kBodyRight, kBodyBottom, kCorner, kCorner);
  // The tail, over the body's lower edge so that no line parts the two.
  SelectObject(dc, plain.get());
  const POINT tail[] = {{kBodyLeft + 60, kBodyBottom - 4},
                        {kBodyLeft + 88, kBodyBottom - 4},
                        {kBodyLeft + 76, kBodyTop + 57},
                        {kBodyLeft + 72, kBodyTop + 57}};
  Polygon(dc, tail, 4);

  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldBitmap);
  DeleteDC(dc);
  GdiFlush();
  return picture;
}

}  // namespace countdown
