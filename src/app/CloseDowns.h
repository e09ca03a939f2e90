// The program's close-downs as data: the ordered tables of the windows that each exit, the
// chooser's unload and the repair close, the one way to run such a table, and the end of a
// program that has nothing left to show.
#pragma once

#include <span>

#include "app/Forms.h"

namespace app {

// One step of a close-down: unloads its window when it is loaded, and never loads it.
using UnloadStep = void (*)();
template <class Window>
void UnloadWindow() {
  forms.unload<Window>();
}
using CloseDown = std::span<const UnloadStep>;

// Each table keeps its own order, and the orders differ (CloseDowns.cpp says why where it
// matters). A new window goes into every table that must close it, both exits at least.

// Exit in the chooser: every window of the program, the chooser itself near the end.
extern const CloseDown kChooserExit;
// The chooser's unload, however it goes: the countdown and the windows that only serve it.
extern const CloseDown kChooserUnload;
// Exit in the Functions menu: every window of the program, the menu window half-way through.
extern const CloseDown kMenuExit;
// The repair's close-down: the windows that work on the configuration.
extern const CloseDown kRepairCloseDown;

// Runs the steps in order, each whether the ones before it found their window or not. A step may
// unload the very window whose handler runs the table: the table belongs to no window, and an
// unloaded window's object lives on until the message loop is back at its top.
void RunCloseDown(CloseDown steps);

// After any window of the program has closed, by the user or by itself: when nothing is left that
// the user could reach, no window of the program on the screen (a dialog one of them opened
// counts) and no countdown window, which carries the icon, the program ends as the chooser's
// Exit ends it. Windows loaded but never shown (the menu's, the start-up window, a sound chooser
// read by an alert) are no way back. Nothing happens while a close-down runs, nor while the
// start-up window is not loaded: before it the program has not begun, and without it it is
// ending already. The registry sets this as the toolkit's after-unload call.
void EndWhenNothingIsLeft();

}  // namespace app
