// TopMost, BeginWindowDrag and TimedWait.
#include "ui/WindowOps.h"

#include <cmath>

#include "toolkit/Clock.h"
#include "toolkit/Events.h"
#include "toolkit/Twips.h"

namespace ui {
namespace {

// Rounds a half to the even neighbour (the default rounding mode) and clamps to int.
long long RoundEven(double v) {
  double r = std::nearbyint(v);
  if (r > 2147483647.0) return 2147483647LL;
  if (r < -2147483648.0) return -2147483648LL;
  return static_cast<long long>(r);
}

int Divide(double twips, long long perPixel) {
  if (perPixel == 0) return 0;
  return static_cast<int>(RoundEven(twips) / perPixel);  // C++ division truncates towards zero
}

}  // namespace

PixelRect TopMostRect(double left, double top, double width, double height, double twipsX,
                      double twipsY) {
  long long tx = RoundEven(twipsX);
  long long ty = RoundEven(twipsY);
  return {Divide(left, tx), Divide(top, ty), Divide(width, tx), Divide(height, ty)};
}

void TopMost(toolkit::Form& form, int value) {
  HWND after;
  if (value == -1) {
    after = HWND_TOPMOST;
  } else if (value == 0) {
    after = HWND_NOTOPMOST;
  } else {
    return;
  }
  if (!form.Hwnd()) return;
  PixelRect r = TopMostRect(form.Left(), form.Top(), form.Width(), form.Height(),
                            toolkit::TwipsPerPixelX(), toolkit::TwipsPerPixelY());
  SetWindowPos(form.Hwnd(), after, r.x, r.y, r.cx, r.cy, 0);
}

void BeginWindowDrag(toolkit::Form& form) {
  ReleaseCapture();
  if (form.Hwnd()) SendMessageA(form.Hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void TimedWait(DWORD ms) {
  toolkit::Clock& c = toolkit::CurrentClock();
  const uint64_t start = c.MonotonicMs();
  c.WaitStarting(ms);
  for (;;) {
    toolkit::DoEvents();
    uint64_t elapsed = c.MonotonicMs() - start;
    if (elapsed >= ms) break;
    // Sleep until the next message or the rest of the wait, whichever comes first.
    DWORD rest = static_cast<DWORD>(ms - elapsed);
    MsgWaitForMultipleObjectsEx(0, nullptr, rest < 10 ? rest : 10, QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

}  // namespace ui
