// The end-to-end harness: starts the real Keldmark.exe under Wine with a configuration directory
// laid out by the test, finds its windows by title, drives them with real input (Input.h), and
// checks what the user would see and what lands on disk.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "e2e/Input.h"
#include "e2e/Layout.h"
#include "support/Files.h"

namespace e2e {

inline std::string g_exe;  // Keldmark.exe, as a Windows path

inline std::string WindowsPath(std::string path) {
  if (!path.empty() && path[0] == '/') {
    for (char& c : path) {
      if (c == '/') c = '\\';
    }
    path = "Z:" + path;
  }
  return path;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(WriteFileBytes(path, bytes)) << path;
}

using testing_support::RemoveTree;

// The whole of a file, or "<missing>". The read shares everything, so that it never stands in the
// way of the program's own replacing write; a file caught in the middle of that replace (a
// sharing violation) is read again a moment later.
inline std::string ReadBytes(const std::string& path) {
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 50; ++attempt) {
    h = CreateFileA(path.c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION) break;
    Sleep(20);
  }
  if (h == INVALID_HANDLE_VALUE) return "<missing>";
  std::string out;
  char buf[4096];
  DWORD got = 0;
  while (ReadFile(h, buf, sizeof buf, &got, nullptr) && got) out.append(buf, got);
  CloseHandle(h);
  return out;
}

// An edge of a window in twips, from its pixels, in the position files' own form: sign or blank,
// digits, blank, CR LF.
inline std::string PositionFileText(int pixels, bool across) {
  HDC dc = GetDC(nullptr);
  const int twipsPerPixel = 1440 / GetDeviceCaps(dc, across ? LOGPIXELSX : LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  const int twips = pixels * twipsPerPixel;
  char text[24];
  std::snprintf(text, sizeof text, "%c%d \r\n", twips < 0 ? '-' : ' ', twips < 0 ? -twips : twips);
  return text;
}

// The complete default configuration, with the start-up check switched off, in a directory
// emptied first.
inline void LayOutConfiguration() {
  RemoveTree(kConfigDir);
  LayOutDefaultsCheckOff(WriteBytes);
}

// ---- The notification area as a user meets it under Wine ----

// With no desktop window manager to dock into, Wine's explorer shows the notification area as a
// small window of its own at the top left of the screen ("Wine System Tray"), one child window
// per icon. The icon's clicks and the tooltip over it are the shell's own, in its own process.
inline constexpr char kTrayClass[] = "__winex11_standalone_tray";
inline constexpr char kTrayIconClass[] = "__winex11_tray_icon";

inline std::vector<HWND> Children(HWND parent, const char* cls);

inline std::vector<HWND> TrayIcons() {
  std::vector<HWND> icons;
  for (HWND tray = FindWindowExA(nullptr, nullptr, kTrayClass, nullptr); tray;
       tray = FindWindowExA(nullptr, tray, kTrayClass, nullptr)) {
    if (!IsWindowVisible(tray)) continue;
    for (HWND icon : Children(tray, kTrayIconClass)) {
      if (IsWindowVisible(icon)) icons.push_back(icon);
    }
  }
  return icons;
}

class Program {
 public:
  Program() {
    // Icons of programs that earlier cases ended by force may still stand in the tray.
    iconsBefore_ = TrayIcons();
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    std::string cmd = "\"" + g_exe + "\"";
    ok_ = CreateProcessA(g_exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &si, &pi_);
  }
  ~Program() {
    if (!ok_) return;
    if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(pi_.hProcess, 1);
      WaitForSingleObject(pi_.hProcess, 5000);
    }
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
  }
  bool Started() const { return ok_; }

  // This program's icon in the notification area: the tray icon that was not there before it
  // started. Null when none shows within the wait.
  HWND Icon(DWORD waitMs = 5000) const {
    HWND found = nullptr;
    WaitFor(
        [&] {
          for (HWND icon : TrayIcons()) {
            if (std::find(iconsBefore_.begin(), iconsBefore_.end(), icon) == iconsBefore_.end()) {
              found = icon;
              return true;
            }
          }
          return false;
        },
        waitMs);
    return found;
  }
  bool EndsWithin(DWORD ms) const { return WaitForSingleObject(pi_.hProcess, ms) == WAIT_OBJECT_0; }
  DWORD ExitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(pi_.hProcess, &code);
    return code;
  }

  // The program's top-level window with this title whose extended style has the given bit.
  HWND Find(const std::string& title, DWORD exStyleBit, DWORD waitMs = 15000) const {
    const ULONGLONG end = GetTickCount64() + waitMs;
    for (;;) {
      Search s{pi_.dwProcessId, title, exStyleBit, nullptr};
      EnumWindows(&Program::Visit, reinterpret_cast<LPARAM>(&s));
      if (s.found) return s.found;
      if (GetTickCount64() >= end) return nullptr;
      Sleep(100);
    }
  }

 private:
  struct Search {
    DWORD pid;
    std::string title;
    DWORD exStyleBit;
    HWND found;
  };
  static BOOL CALLBACK Visit(HWND h, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    char text[256] = {};
    GetWindowTextA(h, text, sizeof text);
    if (pid == s->pid && s->title == text && (GetWindowLongA(h, GWL_EXSTYLE) & s->exStyleBit) &&
        IsWindowVisible(h)) {
      s->found = h;
      return FALSE;
    }
    return TRUE;
  }
  PROCESS_INFORMATION pi_ = {};
  bool ok_ = false;
  std::vector<HWND> iconsBefore_;
};

inline std::vector<HWND> Children(HWND parent, const char* cls) {
  std::vector<HWND> out;
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char name[64] = {};
    GetClassNameA(c, name, sizeof name);
    if (lstrcmpiA(name, cls) == 0) out.push_back(c);
  }
  return out;
}

inline std::string Text(HWND h) {
  char buf[256] = {};
  SendMessageA(h, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf));
  return buf;
}

// Seconds left at local time t in a frame of the given minutes. Frames are counted from the
// reference time, 2003-09-13 00:00:00 local time unless one is picked, so a frame that does not
// divide a day ends at other minutes of the hour from day to day.
inline long long SecondsLeft(const SYSTEMTIME& t, int minutes) {
  const SYSTEMTIME reference{2003, 9, 6, 13, 0, 0, 0, 0};
  auto seconds = [](const SYSTEMTIME& s) {
    FILETIME ft;
    SystemTimeToFileTime(&s, &ft);
    return static_cast<long long>(
        (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) / 10'000'000ULL);
  };
  const long long period = minutes * 60LL, elapsed = seconds(t) - seconds(reference);
  return period - ((elapsed % period) + period) % period;
}

// The display of that many seconds left: minutes within the hour, colon, seconds.
inline std::string Display(long long left) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", (left / 60) % 60, left % 60);
  return buf;
}

// "nn:ss" of the time left at local time t in a frame of the given minutes.
inline std::string Expected(const SYSTEMTIME& t, int minutes) {
  return Display(SecondsLeft(t, minutes));
}

// Whether a display read between two readings of the clock shows one of them, or the second
// before the first: the display turns up to a tick (a quarter second) after the clock.
inline bool ShowsTheClock(const std::string& shown, const SYSTEMTIME& before,
                          const SYSTEMTIME& after, int minutes) {
  return shown == Expected(before, minutes) || shown == Expected(after, minutes) ||
         shown == Display(SecondsLeft(before, minutes) % (minutes * 60) + 1);
}

// Waits until the display shows the clock, as it does from the first tick of a (re)start on.
inline bool WaitForTheClock(HWND display, int minutes, DWORD ms = 5000) {
  return WaitFor(
      [&] {
        SYSTEMTIME before, after;
        GetLocalTime(&before);
        std::string shown = Text(display);
        GetLocalTime(&after);
        return ShowsTheClock(shown, before, after, minutes);
      },
      ms);
}

// Reads the display and checks it against the clock read around it; what it showed.
inline std::string ExpectDisplayShowsTheClock(HWND display, int minutes) {
  SYSTEMTIME before, after;
  GetLocalTime(&before);
  std::string shown = Text(display);
  GetLocalTime(&after);
  EXPECT_TRUE(ShowsTheClock(shown, before, after, minutes))
      << shown << " in a " << minutes << " minute frame at " << before.wHour << ":"
      << before.wMinute << ":" << before.wSecond << "." << before.wMilliseconds << ", expected "
      << Expected(before, minutes);
  return shown;
}

// Reads the countdown's display a few times, a little over half a second apart, and checks each
// against the clock.
inline void ExpectDisplayFollowsTheClock(HWND display, int minutes, int times = 4) {
  for (int i = 0; i < times; ++i) {
    Sleep(600);
    ExpectDisplayShowsTheClock(display, minutes);
  }
}

// Waits for the display to turn to the given text; false when it did not within the time.
inline bool WaitForDisplay(HWND display, const std::string& text, DWORD ms = 65000) {
  return WaitFor([&] { return Text(display) == text; }, ms);
}

// Waits for the display's turn from the second before to this one, so that the second has only
// begun; false when it did not come within a minute and a little.
inline bool WaitForTheTurnTo(HWND display, int left) {
  return WaitForDisplay(display, Display(left + 1)) && WaitForDisplay(display, Display(left), 3000);
}

// The default offset: a one-minute frame raises its alert at the tick that turns the display to
// "00:20", at second 40 of every minute.
inline constexpr int kDefaultOffset = 20;

// Milliseconds from the default alert of a one-minute frame at local time t, counted from the
// moment the clock turns to its second: negative before it.
inline long long MsFromTheAlert(const SYSTEMTIME& t) {
  return (kDefaultOffset - SecondsLeft(t, 1)) * 1000 + t.wMilliseconds;
}

// ---- Acts every journey shares ----

inline HWND ChildWithText(HWND parent, const char* cls, const std::string& text) {
  for (HWND h : Children(parent, cls)) {
    if (Text(h) == text) return h;
  }
  return nullptr;
}

// Starts a run with a countdown of the given frame; the one-time offset when one is given.
inline HWND StartCountdown(Program& program, const std::string& frame,
                           const std::string& once = "") {
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  if (!chooser) return nullptr;
  std::vector<HWND> combos = Children(chooser, "ComboBox");
  if (combos.size() != 3) return nullptr;
  if (!once.empty()) PickWithMouse(combos[2], once);
  PickWithMouse(combos[0], frame);
  HWND timer = program.Find("Keldmark", WS_EX_TOOLWINDOW);
  // The start ends by hiding the chooser.
  if (timer) WaitFor([&] { return !IsWindowVisible(chooser); }, 5000);
  return timer;
}

// Opens the Functions menu with a right click on the program's icon and walks it with the
// keyboard.
inline void PickFromIconMenu(const Program& program, std::initializer_list<WORD> keys) {
  HWND icon = program.Icon();
  ASSERT_NE(icon, nullptr) << "no icon in the tray";
  RightClickAt(icon);
  ASSERT_NE(WaitForMenus(1), nullptr) << "the Functions menu did not open";
  PressInMenu(keys);
}

// Opens the Functions menu from the icon and picks from it with the mouse.
inline void PickFromIconMenuWithMouse(const Program& program, const MenuPath& path) {
  HWND icon = program.Icon();
  ASSERT_NE(icon, nullptr) << "no icon in the tray";
  RightClickAt(icon);
  ASSERT_NE(WaitForMenus(1), nullptr) << "the Functions menu did not open";
  PickFromMenuWithMouse(path);
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(g_exe.empty()) << "pass --keldmark-exe=PATH";
    LayOutConfiguration();
  }
};

}  // namespace e2e
