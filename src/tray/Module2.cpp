// Module2: the countdown window's notification-area icon (add, remove, the record size by the
// shell's version), the hook of its window procedure, and WindowProc itself.
#include "tray/Module2.h"

#include "app/Forms.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "toolkit/Form.h"
#include "tray/NotifyIcon.h"
#include "tray/frmMenu.h"

std::string AlertSeconds;
WNDPROC OldWindowProc = nullptr;

namespace {

// The record size belongs to one countdown window. The token tells whether the window that chose
// it is still the live one; once that window is gone the next one starts again at 0.
struct RecordSize {
  toolkit::Alive window;
  int32_t size = 0;
};
RecordSize g_recordSize;

int32_t& RecordSizeOf(const frmTimer& timer) {
  if (!g_recordSize.window) {
    g_recordSize.window = timer.alive();
    g_recordSize.size = 0;
  }
  return g_recordSize.size;
}

LRESULT PassOn(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!OldWindowProc) return DefWindowProcA(hwnd, msg, wParam, lParam);
  return CallWindowProcA(OldWindowProc, hwnd, msg, wParam, lParam);
}

}  // namespace

int32_t NotifyIconDataSize() {
  const frmTimer* timer = forms.loaded<frmTimer>();
  return timer ? RecordSizeOf(*timer) : 0;
}

void SetNotifyIconDataSize() {
  const frmTimer* timer = forms.loaded<frmTimer>();
  if (!timer) return;
  int32_t size = tray::kRecordSizeShell4;
  if (IsShellVersion(6)) {
    size = tray::kRecordSizeShell6;
  } else if (IsShellVersion(5)) {
    size = tray::kRecordSizeShell5;
  }
  RecordSizeOf(*timer) = size;
}

bool IsShellVersion(int minimum) {
  const std::optional<int16_t> major = tray::ShellMajorVersion();
  return major && *major >= minimum;
}

void ShellTrayAdd() {
  frmTimer& timer = forms.get<frmTimer>();
  if (NotifyIconDataSize() == 0) SetNotifyIconDataSize();
  frmStart& chooser = forms.get<frmStart>();
  const tray::NotifyRecord record = tray::AddRecord(
      NotifyIconDataSize(), timer.hwnd(), chooser.Icon(), chooser.Combo1.Text() + " Minute Timer");
  // While our icon is up the shell refuses a second add, so a later start keeps the first tip.
  if (tray::NotifyShell(tray::kNimAdd, record) != TRUE) return;
  tray::NotifyShell(tray::kNimSetVersion, record);
  Hook(timer.hwnd());
}

void ShellTrayRemove() {
  const frmTimer* timer = forms.loaded<frmTimer>();
  if (!timer) return;
  if (NotifyIconDataSize() == 0) SetNotifyIconDataSize();
  // No icon to remove is no harm: the shell's answer doesn't matter here.
  tray::NotifyShell(tray::kNimDelete, tray::RemoveRecord(NotifyIconDataSize(), timer->hwnd()));
}

void Hook(HWND window) {
  // Installed already (the shell dropped the icon and a later start added it again): replacing
  // again would record WindowProc as its own predecessor.
  if (OldWindowProc) return;
  OldWindowProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
}

void Unhook(HWND window) {
  if (!OldWindowProc) return;
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OldWindowProc));
  OldWindowProc = nullptr;
}

void Unhook() {
  if (const frmTimer* timer = forms.loaded<frmTimer>()) Unhook(timer->hwnd());
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Every message of the countdown window comes through here, its 250 ms ticks too: only the
  // icon's reports are worth looking the window up for.
  if (msg != tray::kIconMessage) return PassOn(hwnd, msg, wParam, lParam);
  frmTimer* timer = forms.loaded<frmTimer>();
  if (!timer || hwnd != timer->hwnd()) return PassOn(hwnd, msg, wParam, lParam);
  // The icon's report: lParam is the mouse message. The right-click menu runs its own loop in
  // here, and we come back through for the messages that arrive meanwhile.
  try {
    switch (lParam) {
      case WM_LBUTTONUP:
        if (timer->Visible()) {
          timer->Hide();
        } else {
          timer->Show();
        }
        break;
      case WM_RBUTTONUP:
        // In the foreground first, or the menu would not close when the user clicks elsewhere.
        SetForegroundWindow(hwnd);
        ShowFunctionsMenu(forms.menu());
        break;
      default:
        break;
    }
  } catch (...) {
    // Nothing may unwind through the window system; the click is simply lost.
  }
  return 0;
}
