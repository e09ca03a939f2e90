// NotifyIcon: the record of the countdown window's notification-area icon, laid out byte for byte
// as the shell reads it, and our two edges to the shell: the notify call and shell32's version.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tray {

// The shell's commands for the icon.
constexpr DWORD kNimAdd = 0;
constexpr DWORD kNimModify = 1;
constexpr DWORD kNimDelete = 2;
constexpr DWORD kNimSetVersion = 4;

// The message the shell broadcasts to every top-level window when its notification area starts
// afresh, without the icons it held; 0 if it could not be registered.
UINT TaskbarCreatedMessage();

// The icon's identity and its report to the countdown window.
constexpr uint32_t kIconId = 999;
constexpr UINT kIconMessage = WM_USER + 1;  // 1025
// NIF_MESSAGE + NIF_ICON + NIF_TIP.
constexpr uint32_t kAddFlags = 1 | 2 | 4;
// NIS_SHAREDICON: set in the record, though the flags never ask the shell to look at it.
constexpr uint32_t kAddState = 2;
// The callback style we ask for: lParam carries the mouse message itself.
constexpr uint32_t kIconVersion = 3;

// How much of the record the shell is told to read: all of it for shell 6 and later, all but
// the item guid for shell 5, and for older shells only up to the first 64 bytes of the tip.
constexpr int32_t kRecordSizeShell6 = 504;
constexpr int32_t kRecordSizeShell5 = 488;
constexpr int32_t kRecordSizeShell4 = 88;

// The notification record in its 8-bit-character form, as a 32-bit program hands it over:
// handles are 32 bits wide and integers little-endian. We keep our own layout rather than the
// platform header's, whose size follows the header version and not the shell we talk to.
struct NotifyRecord {
  uint32_t cbSize;
  uint32_t hWnd;
  uint32_t uID;
  uint32_t uFlags;
  uint32_t uCallbackMessage;
  uint32_t hIcon;
  char szTip[128];
  uint32_t dwState;
  uint32_t dwStateMask;
  char szInfo[256];
  uint32_t uVersion;  // shares its place with the balloon's uTimeout
  char szInfoTitle[64];
  uint32_t dwInfoFlags;
  uint8_t guidItem[16];
};
static_assert(sizeof(NotifyRecord) == 504);
static_assert(offsetof(NotifyRecord, cbSize) == 0);
static_assert(offsetof(NotifyRecord, hWnd) == 4);
static_assert(offsetof(NotifyRecord, uID) == 8);
static_assert(offsetof(NotifyRecord, uFlags) == 12);
static_assert(offsetof(NotifyRecord, uCallbackMessage) == 16);
static_assert(offsetof(NotifyRecord, hIcon) == 20);
static_assert(offsetof(NotifyRecord, szTip) == 24);
static_assert(offsetof(NotifyRecord, dwState) == 152);
static_assert(offsetof(NotifyRecord, dwStateMask) == 156);
static_assert(offsetof(NotifyRecord, szInfo) == 160);
static_assert(offsetof(NotifyRecord, uVersion) == 416);
static_assert(offsetof(NotifyRecord, szInfoTitle) == 420);
static_assert(offsetof(NotifyRecord, dwInfoFlags) == 484);
static_assert(offsetof(NotifyRecord, guidItem) == 488);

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
