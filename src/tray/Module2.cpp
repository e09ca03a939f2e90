// Module2: the countdown window's notification-area icon (add, remove, the record size by the
// shell's version), the hook of its window procedure, and WindowProc itself.
#include "tray/Module2.h"

#include "app/Forms.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "toolkit/Form.h"
#include "tray/NotifyIcon.h"
#include "tray/frmMenu.h"

WNDPROC OldWindowProc = nullptr;

namespace {

// The shell's notification area came back without our icon (it restarted): add it again with
// the record it last had. WindowProc is installed already, since it is what hears of this.
void AddAgain(const frmTimer& timer) {
  const tray::IconState& icon = timer.trayIcon;
  if (!icon.added) return;
  if (tray::NotifyShell(NIM_ADD, icon.record) != TRUE) return;
  tray::NotifyShell(NIM_SETVERSION, icon.record);
}

LRESULT PassOn(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!OldWindowProc) return DefWindowProcA(hwnd, msg, wParam, lParam);
  return CallWindowProcA(OldWindowProc, hwnd, msg, wParam, lParam);
}

}  // namespace

int32_t NotifyIconDataSize() {
  const frmTimer* timer = forms.loaded<frmTimer>();
  return timer ? timer->trayIcon.size : 0;
}

void SetNotifyIconDataSize() {
  frmTimer* timer = forms.loaded<frmTimer>();
  if (!timer) return;
  int32_t size = NOTIFYICONDATAA_V1_SIZE;
  if (IsShellVersion(6)) {
    size = NOTIFYICONDATAA_V3_SIZE;
  } else if (IsShellVersion(5)) {
    size = NOTIFYICONDATAA_V2_SIZE;
  }
  timer->trayIcon.size = size;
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
      NotifyIconDataSize(), timer.Hwnd(), chooser.Icon(), chooser.Combo1.Text() + " Minute Timer");
  tray::IconState& icon = timer.trayIcon;
  if (tray::NotifyShell(NIM_ADD, record) != TRUE) {
    // While our icon is up the shell refuses a second add. A later start may count another
    // frame, so the icon takes this start's tip; its procedure is hooked already.
    if (icon.added && tray::NotifyShell(NIM_MODIFY, record) == TRUE) icon.record = record;
    return;
  }
  icon.added = true;
  icon.record = record;
  tray::NotifyShell(NIM_SETVERSION, record);
  Hook(timer.Hwnd());
}

void ShellTrayRemove() {
  frmTimer* timer = forms.loaded<frmTimer>();
  if (!timer) return;
  if (NotifyIconDataSize() == 0) SetNotifyIconDataSize();
  // No icon to remove is no harm: the shell's answer doesn't matter here.
  tray::NotifyShell(NIM_DELETE, tray::RemoveRecord(NotifyIconDataSize(), timer->Hwnd()));
  timer->trayIcon.added = false;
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
  if (const frmTimer* timer = forms.loaded<frmTimer>()) Unhook(timer->Hwnd());
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Every message of the countdown window comes through here, its 250 ms ticks too: only the
  // icon's reports and the shell's word that its notification area is new are worth looking the
  // window up for.
  if (msg == tray::TaskbarCreatedMessage() && msg != 0) {
    const frmTimer* timer = forms.loaded<frmTimer>();
    if (timer && hwnd == timer->Hwnd()) {
      try {
        AddAgain(*timer);
      } catch (...) {
        // Nothing may unwind through the window system; the icon stays away until a start.
      }
    }
    return PassOn(hwnd, msg, wParam, lParam);
  }
  if (msg != tray::kIconMessage) return PassOn(hwnd, msg, wParam, lParam);
  frmTimer* timer = forms.loaded<frmTimer>();
  if (!timer || hwnd != timer->Hwnd()) return PassOn(hwnd, msg, wParam, lParam);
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
        ShowFunctionsMenu(forms.MenuWindow());
        break;
      default:
        break;
    }
  } catch (...) {
    // Nothing may unwind through the window system; the click is simply lost.
  }
  return 0;
}
