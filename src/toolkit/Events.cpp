// DoEvents and the message box.
#include "toolkit/Events.h"

#include <windows.h>

#include "toolkit/AppInfo.h"
#include "toolkit/Form.h"

namespace toolkit {
namespace {

// Drains the thread's message queue and shows modal text boxes. DoEvents passes each waiting
// message to Dispatch; both MsgBox forms end in the handler held here if one is set, else in the
// system box.
MsgBoxHandler g_msgBox;

}  // namespace

void DoEvents() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Taking WM_QUIT off the queue consumed it, so it is posted again for the next loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    Dispatch(msg);
  }
}

void Dispatch(MSG& msg) {
  HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  if (root && Form::FromHwnd(root) && IsDialogMessageA(root, &msg)) return;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

void MsgBox(const std::string& text) { MsgBox(text, AppTitle()); }

void MsgBox(const std::string& text, const std::string& title) {
  if (g_msgBox) {
    g_msgBox(text, title);
    return;
  }
  MessageBoxA(GetActiveWindow(), text.c_str(), title.c_str(), MB_OK);
}

void SetMsgBoxHandler(MsgBoxHandler handler) { g_msgBox = std::move(handler); }

}  // namespace toolkit
