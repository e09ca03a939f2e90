// NotifyIcon: the record of the countdown window's notification-area icon, the platform's own
// with the layout the shell reads checked here, and our two edges to the shell: the notify call
// and shell32's version.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tray {

// The shell's commands for the icon, as the shell numbers them.
static_assert(NIM_ADD == 0 && NIM_MODIFY == 1 && NIM_DELETE == 2 && NIM_SETVERSION == 4);

// The message the shell broadcasts to every top-level window when its notification area starts
// afresh, without the icons it held; 0 if it could not be registered.
UINT TaskbarCreatedMessage();

// The icon's identity and its report to the countdown window.
constexpr uint32_t kIconId = 999;
constexpr UINT kIconMessage = WM_USER + 1;
static_assert(kIconMessage == 1025);
constexpr uint32_t kAddFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
static_assert(kAddFlags == 7);
// Set in the record, though the flags never ask the shell to look at it.
constexpr uint32_t kAddState = NIS_SHAREDICON;
static_assert(kAddState == 2);
// The callback style we ask for: lParam carries the mouse message itself.
constexpr uint32_t kIconVersion = NOTIFYICON_VERSION;
static_assert(kIconVersion == 3);

// The notification record: the platform's own, in its 8-bit-character form, as a 32-bit program
// hands it over. Its size follows the header version, not the shell we talk to, so the size we
// pass in cbSize says how much of it the shell reads: all of it up to the balloon icon for shell 6
// and later, all but the item guid for shell 5, and for older shells only up to the first 64 bytes
// of the tip.
using NotifyRecord = NOTIFYICONDATAA;
static_assert(NOTIFYICONDATAA_V3_SIZE == 504);
static_assert(NOTIFYICONDATAA_V2_SIZE == 488);
static_assert(NOTIFYICONDATAA_V1_SIZE == 88);
static_assert(sizeof(NotifyRecord) >= NOTIFYICONDATAA_V3_SIZE);
static_assert(offsetof(NotifyRecord, cbSize) == 0);
static_assert(offsetof(NotifyRecord, hWnd) == 4);
static_assert(offsetof(NotifyRecord, uID) == 8);
static_assert(offsetof(NotifyRecord, uFlags) == 12);
static_assert(offsetof(NotifyRecord, uCallbackMessage) == 16);
static_assert(offsetof(NotifyRecord, hIcon) == 20);
static_assert(offsetof(NotifyRecord, szTip) == 24 && sizeof(NotifyRecord::szTip) == 128);
static_assert(offsetof(NotifyRecord, dwState) == 152);
static_assert(offsetof(NotifyRecord, dwStateMask) == 156);
static_assert(offsetof(NotifyRecord, szInfo) == 160);
static_assert(offsetof(NotifyRecord, uVersion) == 416);
static_assert(offsetof(NotifyRecord, szInfoTitle) == 420);
static_assert(offsetof(NotifyRecord, dwInfoFlags) == 484);
static_assert(offsetof(NotifyRecord, guidItem) == 488);

// What one countdown window's icon keeps between calls: the record size chosen for it (0 until
// its first add or remove chooses), whether its icon is up (added and not removed since), and the
// record the icon was last given, to put it back as it was.
struct IconState {
  int32_t size = 0;
  bool added = false;
  NotifyRecord record{};
};

// The record of an add (and of the set-version call after it): identity, message, icon and tip.
// The tip is cut so that it always ends in a NUL inside the part of the field that the shell
// reads at this record size; blanks fill the field after the NUL.
NotifyRecord AddRecord(int32_t size, HWND window, HICON icon, const std::string& tip);
// The record of a remove: the size and the identity, everything else zero.
NotifyRecord RemoveRecord(int32_t size, HWND window);

// Hands the record to Shell_NotifyIconA, or to the test's stand-in when one is set.
BOOL NotifyShell(DWORD message, const NotifyRecord& record);
// Tests see every record the program hands to the shell and answer for it; null restores the
// real shell. The record pointer is only valid during the call.
using NotifyCall = std::function<BOOL(DWORD message, const void* record)>;
void SetNotifyCallForTesting(NotifyCall call);

// The major file version of "shell32.dll", or nothing when its version information cannot be
// read. A test can answer in its place; null restores the real reading.
std::optional<int16_t> ShellMajorVersion();
using ShellVersionQuery = std::function<std::optional<int16_t>()>;
void SetShellVersionForTesting(ShellVersionQuery query);

}  // namespace tray
