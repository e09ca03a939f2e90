// Places on the screen and real mouse input sent to them: the low part that the in-process
// suites (support/RealMouse.h) and the end-to-end harness (e2e/Input.h) share. Plain Win32 and no
// test framework; each layer adds its own waiting around the events it sends.
#pragma once

#include <windows.h>

namespace testing_support {

inline RECT ScreenRectOf(HWND h) {
  RECT r{};
  GetWindowRect(h, &r);
  return r;
}

inline POINT CentreOf(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The centre of a window on the screen.
inline POINT CentreOf(HWND h) { return CentreOf(ScreenRectOf(h)); }

// A point of a window's client area, on the screen.
inline POINT ScreenPoint(HWND h, POINT client) {
  ClientToScreen(h, &client);
  return client;
}

// Absolute coordinates run from 0 to 65535 over the primary screen, and the system takes a pixel
// back as the coordinate times the size, over 65536. So each pixel is asked for with the smallest
// coordinate that lands on it.
inline LONG Normalised(LONG pixel, int size) {
  return static_cast<LONG>((static_cast<LONGLONG>(pixel) * 65536 + size - 1) / size);
}

// One real mouse event at a place on the screen: the pointer goes there, and the button or wheel
// in flags acts there (data: the wheel's turn).
inline void MouseAt(POINT at, DWORD flags = 0, DWORD data = 0) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = Normalised(at.x, GetSystemMetrics(SM_CXSCREEN));
  in.mi.dy = Normalised(at.y, GetSystemMetrics(SM_CYSCREEN));
  in.mi.mouseData = data;
  in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof in);
}

}  // namespace testing_support
