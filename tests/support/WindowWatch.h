// Watching the program's windows from a test: which forms are made and destroyed, which caption
// presses start a window drag, and timers that end a drag's or a menu's modal loop.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

inline std::string ClassOf(HWND h) {
  char cls[64] = {};
  GetClassNameA(h, cls, sizeof cls);
  return cls;
}

// The program's top-level windows made and destroyed while a FormWatch is in, in order.
inline std::vector<HWND> g_created;
inline std::vector<HWND> g_destroyed;
inline LRESULT CALLBACK WatchForms(int code, WPARAM wp, LPARAM lp) {
  HWND h = reinterpret_cast<HWND>(wp);
  if (code == HCBT_CREATEWND) {
    const auto* create = reinterpret_cast<const CBT_CREATEWNDA*>(lp);
    if (!create->lpcs->hwndParent && ClassOf(h) == "KeldmarkForm") g_created.push_back(h);
  } else if (code == HCBT_DESTROYWND && ClassOf(h) == "KeldmarkForm") {
    g_destroyed.push_back(h);
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}
class FormWatch {
 public:
  FormWatch() {
    g_created.clear();
    g_destroyed.clear();
    hook_ = SetWindowsHookExA(WH_CBT, &WatchForms, nullptr, GetCurrentThreadId());
  }
  ~FormWatch() { UnhookWindowsHookEx(hook_); }
  FormWatch(const FormWatch&) = delete;
  FormWatch& operator=(const FormWatch&) = delete;

 private:
  HHOOK hook_;
};

// Ends an open popup menu from a timer.
inline void CALLBACK EndTheMenu(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  EndMenu();
}

// The drag's move loop runs until the left button comes up; with no real mouse behind the test,
// a timer lets it up over g_dragged.
inline HWND g_dragged = nullptr;
inline void CALLBACK EndTheDrag(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  PostMessageA(g_dragged, WM_LBUTTONUP, 0, 0);
}

// The caption presses that start a window drag, by window.
inline std::vector<HWND> g_captionPresses;
inline LRESULT CALLBACK WatchCaptionPresses(int code, WPARAM wp, LPARAM lp) {
  const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (code == HC_ACTION && msg->message == WM_NCLBUTTONDOWN && msg->wParam == HTCAPTION) {
    g_captionPresses.push_back(msg->hwnd);
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace testing_support
