// Module2: the notification-area icon and the countdown window's replacement window procedure.
#pragma once

#include <windows.h>

#include <cstdint>

// The window procedure that WindowProc replaced, to which it passes every other message.
extern WNDPROC OldWindowProc;

// Adds the countdown window's icon, with the chooser's time frame followed by " Minute Timer" as
// its tip and the chooser's icon, asks for the version-3 callbacks and installs WindowProc. When
// the icon is already there the add fails; the icon then takes the new tip, with the same record,
// and the procedure stays as it was.
void ShellTrayAdd();
// Removes the countdown window's icon. Does nothing when the countdown window is not loaded.
void ShellTrayRemove();

// The record size every icon call of the current countdown window passes: 0 until its first add
// or remove chooses it, then fixed for the life of that window (frmTimer::trayIcon). A fresh
// window starts at 0.
int32_t NotifyIconDataSize();
// Chooses the record size from the shell's version: 504 for 6 and later, 488 for 5, else 88.
void SetNotifyIconDataSize();
// True when "shell32.dll" has at least this major file version; false when it can't be read.
bool IsShellVersion(int minimum);

// Installs WindowProc as the window's procedure, unless it is installed already.
void Hook(HWND window);
// Puts the replaced procedure back, if WindowProc is installed.
void Unhook(HWND window);
// Unhook for the countdown window. Does nothing when the countdown window is not loaded.
void Unhook();

// The countdown window's procedure while the icon is up: the icon's message 1025 toggles the
// window (left button up) or pops up the Functions menu (right button up). When the shell's
// notification area starts afresh, an icon that was up is added again. Every message but 1025
// goes on to OldWindowProc.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
