// Module2: the notification-area icon, the countdown window's replacement window procedure and
// the alert offset.
#pragma once

#include <windows.h>

#include <string>

// The alert offset as text; the tick compares "00:" followed by it with the display.
extern std::string AlertSeconds;
// The window procedure that WindowProc replaced, to which it passes every other message.
extern WNDPROC OldWindowProc;

// Removes the notification-area icon of the countdown window.
void ShellTrayRemove();
// Puts the countdown window's previous window procedure back.
void Unhook();
