// The floor: one borderless window with one label that a 250 ms timer sets to the time left in a
// 15-minute frame. Nothing less can count on screen, so Keldmark's costs are measured against it.
//
// Built a second time with KELDMARK_FLOOR_JOB as the job floor: the same window plus only what the
// job cannot do without, so that Keldmark is not charged for it. That is common controls 6 (the
// manifest in floor_job.rc and InitCommonControlsEx), one notification-area icon and the window
// shown active, as the chooser must be to take keys.
#include <windows.h>
#ifdef KELDMARK_FLOOR_JOB
#include <commctrl.h>
#include <shellapi.h>
#endif

#include <cstdio>

namespace {

constexpr UINT_PTR kTick = 1;
HWND g_label = nullptr;

// The time left in the current 15-minute frame, counted from midnight, as "mm:ss".
void Tick() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const int left = 900 - (now.wHour * 3600 + now.wMinute * 60 + now.wSecond) % 900;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
  char shown[8] = {};
  GetWindowTextA(g_label, shown, sizeof shown);
  if (lstrcmpA(shown, text) != 0) SetWindowTextA(g_label, text);
}

#ifdef KELDMARK_FLOOR_JOB
constexpr UINT kIconId = 1;
constexpr UINT kIconMessage = WM_APP + 1;

// The simplest icon there is, the system's own: the cost measured is the shell's, not an image's.
void AddIcon(HWND window) {
  NOTIFYICONDATAA nid = {};
  nid.cbSize = NOTIFYICONDATAA_V1_SIZE;
  nid.hWnd = window;
  nid.uID = kIconId;
  nid.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  nid.uCallbackMessage = kIconMessage;
  nid.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  lstrcpynA(nid.szTip, "Keldmark floor", sizeof nid.szTip);
  Shell_NotifyIconA(NIM_ADD, &nid);
}

void RemoveIcon(HWND window) {
  NOTIFYICONDATAA nid = {};
  nid.cbSize = NOTIFYICONDATAA_V1_SIZE;
  nid.hWnd = window;
  nid.uID = kIconId;
  Shell_NotifyIconA(NIM_DELETE, &nid);
}
#endif

LRESULT CALLBACK FloorProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_TIMER:
      if (wp == kTick) Tick();
      return 0;
    case WM_DESTROY:
#ifdef KELDMARK_FLOOR_JOB
      RemoveIcon(hwnd);
#endif
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wp, lp);
  }
}

}  // namespace

// "keldmark_floor activate" shows the window active, as a window the user works in is: under
// Wine that alone brings in the input method and COM with it, a cost the plain floor never pays.
// The job floor is always shown active.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
#ifdef KELDMARK_FLOOR_JOB
  (void)commandLine;
  const bool activate = true;
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
#else
  const bool activate = lstrcmpiA(commandLine, "activate") == 0;
#endif
  WNDCLASSA wc = {};
  wc.lpfnWndProc = FloorProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = "KeldmarkFloor";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, wc.lpszClassName, "Keldmark floor", WS_POPUP, 100,
                                100, 120, 40, nullptr, nullptr, instance, nullptr);
  g_label = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_CENTER, 0, 0, 120, 40,
                            window, nullptr, instance, nullptr);
  Tick();
  SetTimer(window, kTick, 250, nullptr);
#ifdef KELDMARK_FLOOR_JOB
  AddIcon(window);
#endif
  if (activate) {
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
  } else {
    ShowWindow(window, SW_SHOWNOACTIVATE);
  }
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}
