// Real input for the end-to-end suite: mouse and keyboard events through SendInput, aimed at the
// on-screen places of the program's windows, so that the system hit-tests, activates and focuses
// them exactly as it does for a person at the machine.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/MouseInput.h"

namespace e2e {

// Time for the program's thread to take one input event before the next follows, as between a
// person's moves; also what the window system needs to notice a hover.
inline constexpr DWORD kInputGapMs = 40;

// Waits until the condition holds or the time runs out; true when it held.
template <class Condition>
bool WaitFor(Condition condition, DWORD ms) {
  ULONGLONG end = GetTickCount64() + ms;
  while (!condition()) {
    if (GetTickCount64() >= end) return false;
    Sleep(20);
  }
  return true;
}

using testing_support::CentreOf;
using testing_support::ScreenPoint;
using testing_support::ScreenRectOf;

inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

// One mouse event at a place on the screen, and the gap before the next.
inline void SendMouse(DWORD flags, POINT at, DWORD data = 0) {
  testing_support::MouseAt(at, flags, data);
  Sleep(kInputGapMs);
}

// The move is queued at once, but the pointer that GetCursorPos reports can lag behind it while
// the program is busy (filling a list from a 5 MB line, say).
inline void MoveMouseTo(POINT at) {
  SendMouse(0, at);
  POINT now{};
  EXPECT_TRUE(WaitFor([&] { return GetCursorPos(&now) && now == at; }, 5000))
      << "the pointer went to " << now.x << "," << now.y << ", not " << at.x << "," << at.y;
}

// Moves in a few steps, as a hand does, so that what lies on the way sees the pointer pass.
inline void GlideMouseTo(POINT to, int steps = 8) {
  POINT from{};
  GetCursorPos(&from);
  for (int i = 1; i <= steps; ++i) {
    SendMouse(0, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
  }
  MoveMouseTo(to);
}

inline void LeftClick(POINT at) {
  MoveMouseTo(at);
  SendMouse(MOUSEEVENTF_LEFTDOWN, at);
  SendMouse(MOUSEEVENTF_LEFTUP, at);
}

inline void RightClick(POINT at) {
  MoveMouseTo(at);
  SendMouse(MOUSEEVENTF_RIGHTDOWN, at);
  SendMouse(MOUSEEVENTF_RIGHTUP, at);
}

// A click at the centre of a window or control, or at a point of its client area.
inline void ClickAt(HWND h) { LeftClick(CentreOf(h)); }
inline void ClickAt(HWND h, POINT client) { LeftClick(ScreenPoint(h, client)); }

// A click into a control that takes the keyboard, and the wait a person makes for the caret
// before typing: its window in front and the focus on the control. Keys pressed sooner would go
// to the window that was in front before, such as the notification area after a click on the
// icon.
inline void ClickToType(HWND control) {
  ClickAt(control);
  HWND top = GetAncestor(control, GA_ROOT);
  EXPECT_TRUE(WaitFor(
      [&] {
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        return GetForegroundWindow() == top &&
               GetGUIThreadInfo(GetWindowThreadProcessId(control, nullptr), &gui) &&
               gui.hwndFocus == control;
      },
      5000))
      << "the click gave the control no keyboard focus";
}
inline void RightClickAt(HWND h) { RightClick(CentreOf(h)); }

// A left press at one place, the pointer carried to another in so many steps of kInputGapMs,
// the release there.
inline void Drag(POINT from, POINT to, int steps = 8) {
  MoveMouseTo(from);
  SendMouse(MOUSEEVENTF_LEFTDOWN, from);
  GlideMouseTo(to, steps);
  Sleep(100);  // the window system's move follows the pointer; let it catch up before the release
  SendMouse(MOUSEEVENTF_LEFTUP, to);
}

inline void SendKey(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  switch (vk) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
      in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
      break;
    default:
      break;
  }
  SendInput(1, &in, sizeof in);
  Sleep(kInputGapMs);
}

// Each key pressed and released in turn, to whatever has the keyboard focus.
inline void TypeKeys(std::initializer_list<WORD> keys) {
  for (WORD vk : keys) {
    SendKey(vk, false);
    SendKey(vk, true);
  }
}

// Keys held together, pressed in order and released in reverse: {VK_CONTROL, VK_HOME}.
inline void PressChord(std::initializer_list<WORD> keys) {
  for (WORD vk : keys) SendKey(vk, false);
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) SendKey(*it, true);
}

// Text typed on the keyboard; "\n" is the Enter key.
inline void TypeText(const std::string& text) {
  for (char c : text) {
    if (c == '\n') {
      TypeKeys({VK_RETURN});
      continue;
    }
    SHORT scan = VkKeyScanA(c);
    ASSERT_NE(scan, -1) << "no key types '" << c << "'";
    WORD vk = LOBYTE(scan);
    if (HIBYTE(scan) & 1) {
      PressChord({VK_SHIFT, vk});
    } else {
      TypeKeys({vk});
    }
  }
}

// The popup menu windows open on the screen, the first opened first.
inline std::vector<HWND> OpenMenus() {
  std::vector<HWND> menus;
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
    char cls[16] = {};
    GetClassNameA(h, cls, sizeof cls);
    if (lstrcmpA(cls, "#32768") == 0 && IsWindowVisible(h)) menus.insert(menus.begin(), h);
  }
  return menus;
}

// Waits for the given number of popup menu windows to be open; the newest, or null.
inline HWND WaitForMenus(size_t count, DWORD ms = 10000) {
  HWND newest = nullptr;
  WaitFor(
      [&] {
        std::vector<HWND> menus = OpenMenus();
        if (menus.size() != count) return false;
        newest = menus.back();
        return true;
      },
      ms);
  return newest;
}

inline bool SameProcess(HWND a, HWND b) {
  DWORD pa = 0, pb = 0;
  GetWindowThreadProcessId(a, &pa);
  GetWindowThreadProcessId(b, &pb);
  return pa == pb;
}

// The drop-down list of a combo box while it is open: a top-level window of its own.
inline HWND OpenDropDownOf(HWND combo) {
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
    char cls[16] = {};
    GetClassNameA(h, cls, sizeof cls);
    if (lstrcmpiA(cls, "ComboLBox") == 0 && IsWindowVisible(h) && SameProcess(h, combo)) return h;
  }
  return nullptr;
}

// A pick in a drop-down list with the mouse: a click on the box's arrow opens the list, the wheel
// brings the entry into view, and a click on the entry picks it.
inline void PickWithMouse(HWND combo, const std::string& entry) {
  LRESULT index = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(entry.c_str()));
  ASSERT_GE(index, 0) << "the list does not offer " << entry;
  RECT box = ScreenRectOf(combo);
  LeftClick({box.right - GetSystemMetrics(SM_CXVSCROLL) / 2 - 1, (box.top + box.bottom) / 2});
  HWND list = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (list = OpenDropDownOf(combo)) != nullptr; }, 5000))
      << "the list did not open";
  for (int turn = 0;; ++turn) {
    RECT client{}, item{};
    GetClientRect(list, &client);
    ASSERT_NE(SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index),
                           reinterpret_cast<LPARAM>(&item)),
              LB_ERR);
    if (item.top >= client.top && item.bottom <= client.bottom) {
      LeftClick(ScreenPoint(list, CentreOf(item)));
      break;
    }
    ASSERT_LT(turn, 40) << entry << " never scrolled into view";
    // One notch of the wheel over the list, towards the entry.
    POINT over = ScreenPoint(list, CentreOf(client));
    MoveMouseTo(over);
    SendMouse(MOUSEEVENTF_WHEEL, over,
              static_cast<DWORD>(item.top < client.top ? WHEEL_DELTA : -WHEEL_DELTA));
  }
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(list); }, 5000)) << "the list stayed open";
}

// A popup menu as its user sees it, top to bottom: captions, and "-" for a separator line.
using MenuShape = std::vector<std::string>;

inline const MenuShape kFunctionsMenu = {"Tray",   "-", "Time", "-", "Window", "-", "Alerts", "-",
                                         "Config", "-", "Help", "-", "Exit"};
inline const MenuShape kTimeMenu = {"Refresh Time", "-", "Change Time", "-", "Reference Time"};
inline const MenuShape kAlertsMenu = {"Settings", "Test", "-", "Current Time"};
inline const MenuShape kTestMenu = {"Test Balloon", "Test Sound", "Test Colors", "Test Alerts"};
inline const MenuShape kConfigMenu = {"Control Panel", "-", "Minutes Array",
                                      "Seconds Array", "-", "Change Sound"};

inline COLORREF ScreenColour(POINT at) {
  HDC dc = GetDC(nullptr);
  COLORREF c = GetPixel(dc, at.x, at.y);
  ReleaseDC(nullptr, dc);
  return c;
}

// The rows of the separator lines of an open popup menu, read off the screen: in the strip left
// of the captions, nothing but those lines differs from the menu's background (or from the
// highlight of a selected item). A line is a few rows thick; anything else there means the menu
// is not drawn yet, and gives no rows at all.
inline std::vector<LONG> SeparatorRows(HWND menu) {
  RECT r = ScreenRectOf(menu);
  const LONG x = r.left + 8;
  const COLORREF background = GetSysColor(COLOR_MENU), highlight = GetSysColor(COLOR_HIGHLIGHT);
  std::vector<LONG> rows;
  LONG runStart = -1;
  for (LONG y = r.top + 3; y <= r.bottom - 3; ++y) {
    COLORREF c = y < r.bottom - 3 ? ScreenColour({x, y}) : background;
    bool line = c != background && c != highlight;
    if (line && runStart < 0) runStart = y;
    if (!line && runStart >= 0) {
      if (y - runStart > 3) return {};
      rows.push_back(runStart);
      runStart = -1;
    }
  }
  return rows;
}

// Whether the menu shows its background in the strip left of the captions: drawn at all.
inline bool MenuDrawn(HWND menu) {
  RECT r = ScreenRectOf(menu);
  return ScreenColour({r.left + 8, r.top + 4}) == GetSysColor(COLOR_MENU) ||
         ScreenColour({r.left + 8, r.top + 4}) == GetSysColor(COLOR_HIGHLIGHT);
}

// The centre of an item of an open popup menu of the given shape. The separators found on the
// screen must be those of the shape, which also tells that the menu has been drawn; the
// captions between two separators share the space between them evenly.
inline POINT MenuItemCentre(HWND menu, const MenuShape& shape, const std::string& caption) {
  std::vector<std::vector<std::string>> groups(1);
  for (const std::string& item : shape) {
    if (item == "-") {
      groups.emplace_back();
    } else {
      groups.back().push_back(item);
    }
  }
  std::vector<LONG> lines;
  bool drawn = WaitFor(
      [&] { return MenuDrawn(menu) && (lines = SeparatorRows(menu)).size() + 1 == groups.size(); },
      5000);
  EXPECT_TRUE(drawn) << "the menu shows " << lines.size() << " separators, not "
                     << groups.size() - 1;
  if (!drawn) return {-1, -1};
  RECT r = ScreenRectOf(menu);
  for (size_t g = 0; g < groups.size(); ++g) {
    for (size_t i = 0; i < groups[g].size(); ++i) {
      if (groups[g][i] != caption) continue;
      LONG top = g == 0 ? r.top : lines[g - 1];
      LONG bottom = g + 1 == groups.size() ? r.bottom : lines[g];
      LONG each = (bottom - top) / static_cast<LONG>(groups[g].size());
      return {(r.left + r.right) / 2, top + each * static_cast<LONG>(i) + each / 2};
    }
  }
  ADD_FAILURE() << "no item " << caption << " in that menu";
  return {-1, -1};
}

// A pick from the open Functions menu with the mouse, through its submenus: each caption of the
// path but the last is hovered until its submenu opens beside it; the last is clicked. The pointer
// goes straight from one to the next, so that it hovers nothing on the way.
using MenuPath = std::vector<std::pair<const MenuShape*, std::string>>;

inline void PickFromMenuWithMouse(const MenuPath& path) {
  for (size_t level = 0; level < path.size(); ++level) {
    HWND menu = WaitForMenus(level + 1);
    ASSERT_NE(menu, nullptr) << "no menu open for " << path[level].second;
    POINT item = MenuItemCentre(menu, *path[level].first, path[level].second);
    ASSERT_GE(item.x, 0);
    if (level + 1 == path.size()) {
      LeftClick(item);
      break;
    }
    MoveMouseTo(item);
    ASSERT_NE(WaitForMenus(level + 2, 5000), nullptr)
        << "hovering " << path[level].second << " opened no submenu";
  }
  EXPECT_TRUE(WaitFor([] { return OpenMenus().empty(); }, 5000)) << "the menu stayed open";
}

// The window that has the keyboard, for the messages of a failed pick.
inline std::string KeyboardOwner() {
  HWND h = GetForegroundWindow();
  char title[64] = {}, cls[64] = {};
  GetWindowTextA(h, title, sizeof title);
  GetClassNameA(h, cls, sizeof cls);
  return std::string("keys go to \"") + title + "\" (" + cls + ")";
}

// Keys for the open popup menus, as a user presses them, each only once the menu it is meant for
// is on the screen: a Right that opens a submenu is followed by the next key only when that
// submenu's window shows, and Enter on a command waits for the menus to close. The pointer goes
// off the menus first: a popup opens with its corner under the pointer, and any mouse move
// there, even one that goes nowhere (Wine sends one when a window appears under the pointer),
// clears the item the keys have selected.
inline void PressInMenu(std::initializer_list<WORD> keys) {
  size_t level = OpenMenus().size();
  ASSERT_GE(level, 1u) << "no menu is open";
  RECT menu = ScreenRectOf(OpenMenus().front());
  MoveMouseTo(menu.left >= 20 && menu.top >= 20 ? POINT{menu.left - 20, menu.top - 20}
                                                : POINT{menu.left + 10, menu.bottom + 20});
  for (WORD vk : keys) {
    TypeKeys({vk});
    if (vk == VK_RIGHT) {
      ASSERT_NE(WaitForMenus(++level, 5000), nullptr)
          << "Right opened no submenu; " << KeyboardOwner();
    } else if (vk == VK_ESCAPE) {
      ASSERT_TRUE(WaitFor([&] { return OpenMenus().size() == level - 1; }, 5000));
      --level;
    }
  }
  if (std::data(keys)[keys.size() - 1] == VK_RETURN) {
    EXPECT_TRUE(WaitFor([] { return OpenMenus().empty(); }, 5000))
        << "Enter left the menu open; " << KeyboardOwner();
  }
}

}  // namespace e2e
