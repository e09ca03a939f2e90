// Reads the product name and version numbers from the running program's version resource.
#include "toolkit/AppInfo.h"

#include <windows.h>

#include <vector>

namespace toolkit {
namespace {

// Starts with a fallback title and a version of 0.0.0. ReadInfo overwrites each part on its own,
// so one can come from the resource while the other keeps its default.
struct Info {
  std::string title;
  AppVersion version;
};

Info ReadInfo() {
  Info info;
  info.title = "Keldmark";  // what the resource says; kept if it cannot be read
  char path[MAX_PATH] = {};
  if (GetModuleFileNameA(nullptr, path, MAX_PATH) == 0) return info;
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  if (size == 0) return info;
  std::vector<char> data(size);
  if (!GetFileVersionInfoA(path, 0, size, data.data())) return info;

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  if (VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &len) && fixed &&
      len >= sizeof(VS_FIXEDFILEINFO)) {
    // Each DWORD packs two numbers: 1.11.16 is stored as 0x0001000B in the MS half and 16 in the
    // high word of the LS half. The fourth number, in the low word, is dropped.
    info.version.major = HIWORD(fixed->dwFileVersionMS);
    info.version.minor = LOWORD(fixed->dwFileVersionMS);
    info.version.revision = HIWORD(fixed->dwFileVersionLS);
  }

  // One entry of the translation table; the SDK declares no type for it.
  struct Translation {
    WORD language;
    WORD codePage;
  }* translations = nullptr;
  if (VerQueryValueA(data.data(), "\\VarFileInfo\\Translation",
                     reinterpret_cast<void**>(&translations), &len) &&
      translations && len >= sizeof(Translation)) {
    char key[64];
    // String tables are named by language and code page, four hex digits each: 0x0409 and 0x04E4
    // give 040904e4. The first translation listed is the one used.
    wsprintfA(key, "\\StringFileInfo\\%04x%04x\\ProductName", translations[0].language,
              translations[0].codePage);
    char* name = nullptr;
    if (VerQueryValueA(data.data(), key, reinterpret_cast<void**>(&name), &len) && name &&
        len > 0) {
      // name points into data, so the text is copied before that buffer goes.
      info.title.assign(name);
    }
  }
  return info;
}

const Info& Cached() {
  static const Info info = ReadInfo();
  return info;
}

}  // namespace

const std::string& AppTitle() { return Cached().title; }

const AppVersion& AppVersionNumbers() { return Cached().version; }

}  // namespace toolkit
