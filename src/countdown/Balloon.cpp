// The balloon window: its shape, its picture and two lines, its place on the screen and its
// self-close.
#include "countdown/Balloon.h"

#include <algorithm>
#include <cmath>

#include "config/Catalogue.h"
#include "config/Config.h"
#include "countdown/BalloonArt.h"
#include "toolkit/Twips.h"
#include "ui/Places.h"
#include "ui/WindowOps.h"

namespace countdown {

POINT BalloonRegionPoint(int16_t x, int16_t y, float xScale, float yScale, int16_t xOffset,
                         int16_t yOffset, int twipsPerPixelX, int twipsPerPixelY) {
  const double across = twipsPerPixelX > 0 ? twipsPerPixelX : 15;
  const double down = twipsPerPixelY > 0 ? twipsPerPixelY : 15;
  double px = x * static_cast<double>(xScale) * 15.0 / across + xOffset;
  double py = y * static_cast<double>(yScale) * 15.0 / down + yOffset;
  // nearbyint rounds in the default mode: to nearest, halves to the even neighbour.
  return {static_cast<LONG>(std::nearbyint(px)), static_cast<LONG>(std::nearbyint(py))};
}

std::array<POINT, 8> BalloonRegionPoints(float xScale, float yScale, int16_t xOffset,
                                         int16_t yOffset, int twipsPerPixelX, int twipsPerPixelY) {
  std::array<POINT, 8> points{};
  for (size_t i = 0; i < points.size(); ++i) {
    points[i] = BalloonRegionPoint(static_cast<int16_t>(kBalloonShape[i].x),
                                   static_cast<int16_t>(kBalloonShape[i].y), xScale, yScale,
                                   xOffset, yOffset, twipsPerPixelX, twipsPerPixelY);
  }
  return points;
}

}  // namespace countdown

Balloon::Balloon() {
  caption_ = "ShapedForm";
  borderStyle_ = toolkit::BorderStyle::None;
  controlBox_ = false;
  maxButton_ = false;
  showInTaskbar_ = false;
  // It comes up by itself at the alert, over whatever the user is doing: a click or key meant
  // for an open list or menu must still land there.
  activates_ = false;
  clientSizeGiven_ = true;
  SetDesignBounds(9705, 4380, 6255, 5925);

  picture_ = countdown::MakeBalloonPicture();
  slate_.reset(CreateSolidBrush(countdown::kBalloonSlate));

  // The picture reaches past the window on every side; the lines are placed by the picture's
  // inner corner, which lies at the picture's own place in the window (it has no border).
  Picture1.SetBounds(-3480, -5520, 15375, 11535);
  Picture1.SetBackColor(countdown::kBalloonSlate);
  Picture1.SetPicture(picture_.get());

  Label1.SetBounds(Picture1.Left() + 8080, Picture1.Top() + 10635, 1575, 255);
  Label1.SetCaption("Title");
  Label1.SetForeColor(0x00FFFFFF);
  Label1.SetFont(toolkit::Font{"Georgia", 9});
  Label1.SetTransparent(true);
  Label1.SetAlignment(toolkit::Alignment::Center);

  Label2.SetBounds(Picture1.Left() + 8160, Picture1.Top() + 10920, 1455, 255);
  Label2.SetCaption("Alert");
  Label2.SetForeColor(0x0000FFFF);
  Label2.SetFont(toolkit::Font{"Georgia", 8.25});
  Label2.SetTransparent(true);
  Label2.SetAlignment(toolkit::Alignment::Center);

  Timer1.SetInterval(4500);

  for (toolkit::Label* line : {&Label1, &Label2}) {
    line->Click = [this] { Close(); };
    // A move over a line with the left button down hands the window to the window system's
    // move. Only then: started with no button down, that move holds the window (and the
    // thread) until the next release, which it swallows, so a click could never reach a line.
    line->MouseMove = [this](int button, int, int, int) {
      if (button & toolkit::kLeftButton) ui::BeginWindowDrag(*this);
    };
  }
  Timer1.Tick = [this] { Close(); };
}

void Balloon::TopMost(int value) { ui::TopMost(*this, value); }

int16_t Balloon::BalloonPointX(int16_t index) {
  if (index < 0 || index >= static_cast<int16_t>(countdown::kBalloonShape.size())) return 0;
  return static_cast<int16_t>(countdown::kBalloonShape[static_cast<size_t>(index)].x);
}

int16_t Balloon::BalloonPointY(int16_t index) {
  if (index < 0 || index >= static_cast<int16_t>(countdown::kBalloonShape.size())) return 0;
  return static_cast<int16_t>(countdown::kBalloonShape[static_cast<size_t>(index)].y);
}

toolkit::UniqueRegion Balloon::MakeBalloonRegion(float xScale, float yScale, int16_t xOffset,
                                                 int16_t yOffset) {
  toolkit::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  std::array<POINT, 8> points{};
  for (int16_t i = 0; i < 8; ++i) {
    points[static_cast<size_t>(i)] = countdown::BalloonRegionPoint(
        BalloonPointX(i), BalloonPointY(i), xScale, yScale, xOffset, yOffset,
        toolkit::TwipsPerPixelX(), toolkit::TwipsPerPixelY());
  }
  toolkit::UniqueRegion polygon(CreatePolygonRgn(points.data(), 8, ALTERNATE));
  if (region && polygon) CombineRgn(region.get(), polygon.get(), polygon.get(), RGN_COPY);
  return region;
}

void Balloon::Form_Load() {
  // The lines lie over the picture and must take the mouse and paint above it.
  SetWindowPos(Picture1.Hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  toolkit::UniqueRegion region = MakeBalloonRegion(1, 1, 0, 0);
  // A window that took its region owns it from then on, and frees it with itself.
  if (region && SetWindowRgn(Hwnd(), region.get(), TRUE)) region.release();

  Timer1.SetEnabled(true);
  TopMost(-1);

  // No existence test and no repair: a missing or odd file leaves that edge at its design place.
  std::string left = config::ReadLastField(config::Path(config::kBalloonLTxt));
  std::string top = config::ReadLastField(config::Path(config::kBalloonTTxt));
  // All the user sees of the balloon, and can drag or click, is its two lines: they must be in
  // view, not the corner of a window that is mostly cut away.
  ui::PlaceFromSaved(*this, config::ParsePosition(left), config::ParsePosition(top),
                     {Label1.Hwnd(), Label2.Hwnd()});
}

void Balloon::Form_Unload() {
  // A position that cannot be written (no Positions folder) is not saved; the balloon closes
  // all the same.
  config::WritePositionFile(config::Path(config::kBalloonLTxt), Left());
  config::WritePositionFile(config::Path(config::kBalloonTTxt), Top());
}

void Balloon::Close() {
  Timer1.SetEnabled(false);
  Unload();
}

void Balloon::PaintUnder(HWND line, HDC dc) {
  RECT client;
  GetClientRect(line, &client);
  FillRect(dc, &client, slate_.get());
  if (!picture_ || !Picture1.Hwnd()) return;
  // The line's corner in the picture's own pixels.
  POINT at = {0, 0};
  MapWindowPoints(line, Picture1.Hwnd(), &at, 1);
  int x0 = std::max(0L, at.x);
  int y0 = std::max(0L, at.y);
  int x1 = std::min<int>(countdown::kBalloonPictureWidth, at.x + client.right);
  int y1 = std::min<int>(countdown::kBalloonPictureHeight, at.y + client.bottom);
  if (x1 <= x0 || y1 <= y0) return;
  HDC mem = CreateCompatibleDC(dc);
  if (!mem) return;
  HGDIOBJ old = SelectObject(mem, picture_.get());
  BitBlt(dc, x0 - at.x, y0 - at.y, x1 - x0, y1 - y0, mem, x0, y0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
}

bool Balloon::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (msg != WM_CTLCOLORSTATIC) return false;
  HWND from = reinterpret_cast<HWND>(lp);
  toolkit::Label* line = from == Label1.Hwnd()   ? &Label1
                         : from == Label2.Hwnd() ? &Label2
                                                 : nullptr;
  if (!line || !from) return false;
  // A transparent line shows what lies behind it; the picture is a sibling window, not the
  // form, so the line draws that part of the picture itself, then its text over it.
  HDC dc = reinterpret_cast<HDC>(wp);
  PaintUnder(from, dc);
  result = reinterpret_cast<LRESULT>(line->CtlColor(dc));
  return true;
}
