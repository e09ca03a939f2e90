// Window operations that several windows share: on top or back among normal windows, dragging a
// borderless window by any of its labels, and the wait that lets events run.
#pragma once

#include <windows.h>

#include "toolkit/Form.h"

namespace ui {

struct PixelRect {
  int x, y, cx, cy;
  bool operator==(const PixelRect&) const = default;
};

// The rectangle TopMost hands to SetWindowPos: each value rounded to a whole number (a half to
// the even neighbour), then divided by the rounded twips per pixel, truncating towards zero.
PixelRect TopMostRect(double left, double top, double width, double height, double twipsX,
                      double twipsY);

// -1 puts the window above all others, 0 back among normal windows; other values do nothing.
void TopMost(toolkit::Form& form, int value);

// Lets the window system move the window with the mouse, as if by its caption.
void BeginWindowDrag(toolkit::Form& form);

// Holds the calling handler for ms milliseconds on the monotonic clock while events keep
// running. The caller checks its window's Alive token afterwards.
void TimedWait(DWORD ms);

}  // namespace ui
