// What every window procedure of the toolkit shares: the object of a window of one of our own
// classes, bound from WM_NCCREATE to WM_NCDESTROY, and the edge that no exception crosses.
#pragma once

#include <windows.h>

#include <exception>

namespace toolkit {

// The object that a window of one of our own classes was created for (CreateWindowExA's last
// argument). It arrives with WM_NCCREATE and is kept in GWLP_USERDATA until WM_NCDESTROY, which
// still gets it and lets it go. Null for a window made without one, and before WM_NCCREATE.
template <class T>
T* BoundObject(HWND hwnd, UINT msg, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<T*>(reinterpret_cast<const CREATESTRUCTA*>(lp)->lpCreateParams);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    return self;
  }
  auto* self = reinterpret_cast<T*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (msg == WM_NCDESTROY) SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  return self;
}

// Where the exception edge tells what it stopped: the message being handled, and what the
// exception said (null for one that is no std::exception). The debug build writes each to the
// debugger's output, so that a fault shows where it happens; the release build tells nobody.
using SwallowedReporter = void (*)(UINT msg, const char* what);
void SetSwallowedReporter(SwallowedReporter reporter);
void ReportSwallowed(UINT msg, const char* what) noexcept;

// Runs handle() for one message. The window system calls us from code that knows nothing of C++
// exceptions, so whatever a handler throws stops here: the message gets fallback()'s answer
// instead, and the program goes on with its next message.
template <class Handle, class Fallback>
auto Guarded(UINT msg, Handle&& handle, Fallback&& fallback) noexcept -> decltype(handle()) {
  try {
    return handle();
  } catch (const std::exception& e) {
    ReportSwallowed(msg, e.what());
  } catch (...) {
    ReportSwallowed(msg, nullptr);
  }
  try {
    return fallback();
  } catch (const std::exception& e) {
    ReportSwallowed(msg, e.what());
  } catch (...) {
    ReportSwallowed(msg, nullptr);
  }
  return {};
}

}  // namespace toolkit
