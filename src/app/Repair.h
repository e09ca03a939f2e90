// The call for repair that any reader of a missing configuration file makes, and the read of a
// file that must exist, which makes that call when the file is missing.
#pragma once

#include <string>
#include <string_view>

namespace app {

// Shows the repair window and returns at once. Two seconds after the window's load it closes the
// windows that work on the configuration (app/CloseDowns), maybe the caller's own among them,
// recreates what is missing and hands the user back to the chooser. While the window is open a
// call only brings it forward, so one repair serves every caller.
void CallForRepair();

// A value file of the catalogue that must exist: its last field; when it is missing, an empty
// text, after a call for the repair.
std::string ReadOrCallForRepair(std::string_view name);

}  // namespace app
