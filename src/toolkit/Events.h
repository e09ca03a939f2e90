// Running pending events, and the modal message box.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace toolkit {

// Handles every event that is waiting, once, and returns.
void DoEvents();

// Hands one message to its window: a form's dialog keys (Tab between controls) go through
// IsDialogMessage, everything else is translated and dispatched.
void Dispatch(MSG& msg);

// A modal message box with one OK button, no icon, and the application's title unless another
// is given.
void MsgBox(const std::string& text);
void MsgBox(const std::string& text, const std::string& title);

// Tests answer message boxes instead of the user: the handler is called in place of the box.
using MsgBoxHandler = std::function<void(const std::string& text, const std::string& title)>;
void SetMsgBoxHandler(MsgBoxHandler handler);

}  // namespace toolkit
