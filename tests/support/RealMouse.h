// The mouse as a user works it: real input through SendInput at places on the screen, and a hook
// that sees where the system delivers a left press and keeps it from the program.
#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

#include "support/MouseInput.h"
#include "support/WindowWatch.h"
#include "toolkit/Events.h"

namespace testing_support {

// A button pressed or released where the pointer is.
inline void MouseButton(DWORD flags) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  SendInput(1, &in, sizeof in);
}

// While one is in, the thread's left presses and releases (and their double clicks) are
// recorded and swallowed: the system has hit-tested them, but no control acts on them.
struct SeenPress {
  HWND hwnd = nullptr;
  UINT hitTest = 0;
  POINT pt{};
  bool seen = false;
};
inline SeenPress g_seenPress;
inline LRESULT CALLBACK SwallowLeftButton(int code, WPARAM wp, LPARAM lp) {
  if (code == HC_ACTION) {
    const auto* m = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lp);
    switch (wp) {
      case WM_LBUTTONDOWN:
      case WM_NCLBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
      case WM_NCLBUTTONDBLCLK:
        if (!g_seenPress.seen) g_seenPress = {m->hwnd, m->wHitTestCode, m->pt, true};
        return 1;
      case WM_LBUTTONUP:
      case WM_NCLBUTTONUP:
        return 1;
      default:
        break;
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}
class LeftButtonSwallow {
 public:
  LeftButtonSwallow()
      : hook_(SetWindowsHookExA(WH_MOUSE, &SwallowLeftButton, nullptr, GetCurrentThreadId())) {}
  ~LeftButtonSwallow() { UnhookWindowsHookEx(hook_); }
  LeftButtonSwallow(const LeftButtonSwallow&) = delete;
  LeftButtonSwallow& operator=(const LeftButtonSwallow&) = delete;
  bool Ok() const { return hook_ != nullptr; }

 private:
  HHOOK hook_;
};

// A real left click at p, swallowed by the hook that must be in: returns what the system
// delivered the press to, once it arrives or after timeoutMs with nothing seen.
inline SeenPress ClickSeenAt(POINT p, DWORD timeoutMs = 2000) {
  g_seenPress = {};
  MouseAt(p);
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  MouseButton(MOUSEEVENTF_LEFTUP);
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  MSG msg;
  while (!g_seenPress.seen && GetTickCount64() < end) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (!g_seenPress.seen) MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, 0);
  }
  // The release follows the press in the queue; let it go by too, so that it is swallowed here
  // and not left for whoever pumps next.
  while (PeekMessageA(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    DispatchMessageA(&msg);
  }
  return g_seenPress;
}

// A press of one button at from, the pointer carried by (dx, dy) with the button held and let go
// there, all as real input. A window move started by the press runs its own loop inside the
// program's handler, so the hand works from another thread while this one runs the program.
// The move loop of the window system ends only on a left release: should one start on another
// button, a posted release ends it after a while, so that the test fails rather than hangs.
inline void PressCarryRelease(POINT from, bool right, int dx, int dy, HWND window) {
  const DWORD down = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
  const DWORD up = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
  MouseAt(from);
  std::atomic<bool> done{false};
  std::thread hand([&] {
    // Input is queued in order, so the moves reach whichever loop the press started; the pauses
    // only let a user's pace show in the program's own handling.
    Sleep(50);
    MouseButton(down);
    Sleep(200);
    for (int i = 1; i <= 6; ++i) {
      Sleep(25);
      MouseAt({from.x + dx * i / 6, from.y + dy * i / 6});
    }
    Sleep(50);
    MouseButton(up);
    Sleep(50);
    done = true;
  });
  g_dragged = window;
  const UINT_PTR rescue = SetTimer(nullptr, 0, 3000, &EndTheDrag);
  while (!done) {
    toolkit::DoEvents();
    MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  hand.join();
  KillTimer(nullptr, rescue);
  toolkit::DoEvents();
}

}  // namespace testing_support
