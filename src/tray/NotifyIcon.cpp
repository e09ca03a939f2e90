// NotifyIcon: building the icon's records, the call into the shell, and reading the shell's
// major version from shell32's version resource.
#include "tray/NotifyIcon.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "toolkit/SystemLibrary.h"

namespace tray {
namespace {

// The shell's library is loaded at the first icon, not at the start: nothing before the first
// countdown needs it, and under Wine it brings two more libraries in with it.
constexpr char kShellLibrary[] = "shell32.dll";

NotifyCall g_notifyCall;
ShellVersionQuery g_versionQuery;

NotifyRecord Zeroed() {
  NotifyRecord r;
  std::memset(&r, 0, sizeof r);
  return r;
}

// The tip goes in left-aligned, then one NUL, then blanks to the end of the field. A tip too long
// for the part of the field the shell reads is cut one short of it, so its NUL always fits: the
// shell never runs past the field looking for the end of the text.
void PlaceTip(char (&field)[128], const std::string& tip, int32_t size) {
  const size_t readable = static_cast<size_t>(
      std::clamp<int32_t>(size - int32_t{offsetof(NotifyRecord, szTip)}, 1, 128));
  const size_t n = std::min(tip.size(), readable - 1);
  std::memset(field, ' ', sizeof field);
  std::memcpy(field, tip.data(), n);
  field[n] = '\0';
}

std::optional<int16_t> ReadShellMajorVersion() {
  const char kFile[] = "shell32.dll";
  DWORD ignored = 0;
  const int32_t size = static_cast<int32_t>(GetFileVersionInfoSizeA(kFile, &ignored));
  if (size <= 0) return std::nullopt;
  std::vector<unsigned char> info(static_cast<size_t>(size));
  GetFileVersionInfoA(kFile, 0, static_cast<DWORD>(size), info.data());
  void* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueA(info.data(), "\\", &fixed, &length) != 1) return std::nullopt;
  // The major version is the high word of dwFileVersionMS, at byte 10 of the fixed information.
  constexpr size_t kVersionMsEnd = offsetof(VS_FIXEDFILEINFO, dwFileVersionMS) + sizeof(DWORD);
  static_assert(kVersionMsEnd == 12);
  if (!fixed || length < kVersionMsEnd) return std::nullopt;
  DWORD versionMs = 0;
  std::memcpy(
      &versionMs,
      static_cast<const unsigned char*>(fixed) + offsetof(VS_FIXEDFILEINFO, dwFileVersionMS),
      sizeof versionMs);
  return static_cast<int16_t>(HIWORD(versionMs));
}

}  // namespace

NotifyRecord AddRecord(int32_t size, HWND window, HICON icon, const std::string& tip) {
  NotifyRecord r = Zeroed();
  r.cbSize = static_cast<DWORD>(size);
  r.hWnd = window;
  r.uID = kIconId;
  r.uFlags = kAddFlags;
  r.uCallbackMessage = kIconMessage;
  r.hIcon = icon;
  PlaceTip(r.szTip, tip, size);
  r.dwState = kAddState;
  r.uVersion = kIconVersion;
  return r;
}

NotifyRecord RemoveRecord(int32_t size, HWND window) {
  NotifyRecord r = Zeroed();
  r.cbSize = static_cast<DWORD>(size);
  r.hWnd = window;
  r.uID = kIconId;
  return r;
}

BOOL NotifyShell(DWORD message, const NotifyRecord& record) {
  if (g_notifyCall) return g_notifyCall(message, &record);
  auto notify = toolkit::SystemFunction<BOOL(WINAPI*)(DWORD, NotifyRecord*)>(kShellLibrary,
                                                                             "Shell_NotifyIconA");
  if (!notify) return FALSE;
  // cbSize tells the shell how much of the record to read.
  return notify(message, const_cast<NotifyRecord*>(&record));
}

UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}

void SetNotifyCallForTesting(NotifyCall call) { g_notifyCall = std::move(call); }

std::optional<int16_t> ShellMajorVersion() {
  if (g_versionQuery) return g_versionQuery();
  return ReadShellMajorVersion();
}

void SetShellVersionForTesting(ShellVersionQuery query) { g_versionQuery = std::move(query); }

}  // namespace tray
