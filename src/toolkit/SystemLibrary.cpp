// Loads system DLLs on first use.
#include "toolkit/SystemLibrary.h"

#include <map>
#include <string>

namespace toolkit {

FARPROC SystemProc(const char* dll, const char* name) {
  // A module once loaded stays loaded: a sound playing asynchronously still runs in it.
  static std::map<std::string, HMODULE> modules;
  auto found = modules.find(dll);
  if (found == modules.end()) {
    HMODULE module = LoadLibraryExA(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module && GetLastError() == ERROR_INVALID_PARAMETER) {
      // Systems without the search flags: spell out the system directory instead.
      char path[MAX_PATH];
      UINT length = GetSystemDirectoryA(path, MAX_PATH);
      if (length > 0 && length + 1 + lstrlenA(dll) < MAX_PATH) {
        std::string full = std::string(path, length) + "\\" + dll;
        module = LoadLibraryA(full.c_str());
      }
    }
    if (!module) return nullptr;  // not remembered, so that a later call tries again
    found = modules.emplace(dll, module).first;
  }
  return GetProcAddress(found->second, name);
}

}  // namespace toolkit
