// System DLLs that only a dialog, a sound or the shell needs, loaded the first time they are
// called for rather than at start: under Wine the open-file and colour dialogs bring in the
// printing stack, the sound library brings in COM, which the counting window never needs, and
// the shell's library two more that nothing before the first countdown needs.
#pragma once

#include <windows.h>

namespace toolkit {

// The named export of a DLL from the system directory (never the program's own directory or
// the current one), loaded on first use and kept for the life of the process. Null when the DLL
// or the export is missing.
FARPROC SystemProc(const char* dll, const char* name);

// The same, as a pointer to a function of the given type.
template <typename Fn>
Fn SystemFunction(const char* dll, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(SystemProc(dll, name)));
}

}  // namespace toolkit
