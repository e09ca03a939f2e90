// The balloon's background picture, painted into a DIB section: the gradient pixel by pixel,
// the balloon body and its tail with GDI.
#include "countdown/BalloonArt.h"

#include "toolkit/Dib.h"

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

}  // namespace

toolkit::UniqueBitmap MakeBalloonPicture() {
  DWORD* px = nullptr;
  toolkit::UniqueBitmap picture = toolkit::MakeDib(kBalloonPictureWidth, kBalloonPictureHeight, px);
  if (!picture) return picture;

  // The sky: one colour per row, light at the top and deeper towards the bottom.
  for (int y = 0; y < kBalloonPictureHeight; ++y) {
    const DWORD value =
        toolkit::Pixel(toolkit::BlendColor(kSkyTop, kSkyBottom, y, kBalloonPictureHeight - 1));
    DWORD* row = px + static_cast<size_t>(y) * kBalloonPictureWidth;
    for (int x = 0; x < kBalloonPictureWidth; ++x) row[x] = value;
  }

  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return picture;
  HGDIOBJ oldBitmap = SelectObject(dc, picture.get());
  toolkit::UniqueBrush slate(CreateSolidBrush(kBalloonSlate));
  toolkit::UniquePen edge(CreatePen(PS_SOLID, 1, kEdge));
  toolkit::UniquePen plain(CreatePen(PS_SOLID, 1, kBalloonSlate));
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
