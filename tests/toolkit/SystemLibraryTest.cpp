// System DLLs loaded on first use: found in the system directory only.
#include "toolkit/SystemLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string CurrentDirectory() {
  char dir[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, dir);
  return dir;
}

}  // namespace

// The export as the system directory's own copy of the DLL gives it, found by its full path.
FARPROC FromTheSystemDirectory(const char* dll, const char* name) {
  char dir[MAX_PATH] = {};
  UINT length = GetSystemDirectoryA(dir, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  HMODULE module = LoadLibraryA((std::string(dir, length) + "\\" + dll).c_str());
  return module ? GetProcAddress(module, name) : nullptr;
}

TEST(SystemLibrary, FindsExportsOfSystemDllsAndNothingForWhatIsMissing) {
  const struct {
    const char* dll;
    const char* name;
  } exports[] = {{"comdlg32.dll", "GetOpenFileNameA"},
                 {"comdlg32.dll", "ChooseColorA"},
                 {"winmm.dll", "PlaySoundA"}};
  for (const auto& e : exports) {
    SCOPED_TRACE(std::string(e.dll) + " " + e.name);
    FARPROC found = toolkit::SystemProc(e.dll, e.name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, FromTheSystemDirectory(e.dll, e.name));
    // Asked again, from the module it kept.
    EXPECT_EQ(toolkit::SystemProc(e.dll, e.name), found);
  }
  EXPECT_EQ(toolkit::SystemProc("winmm.dll", "NoSuchExport"), nullptr);
  EXPECT_EQ(toolkit::SystemProc("keldmark-no-such.dll", "PlaySoundA"), nullptr);
}

// A DLL of a system name planted in the current directory must not be the one loaded.
TEST(SystemLibrary, IgnoresADllPlantedInTheCurrentDirectory) {
  char self[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
  const std::string planted = CurrentDirectory() + "\\keldmark-planted.dll";
  ASSERT_TRUE(CopyFileA(self, planted.c_str(), FALSE));
  // The plain search would take it from here.
  HMODULE plain = LoadLibraryA("keldmark-planted.dll");
  ASSERT_NE(plain, nullptr);
  FreeLibrary(plain);

  EXPECT_EQ(toolkit::SystemProc("keldmark-planted.dll", "main"), nullptr);
  EXPECT_EQ(GetModuleHandleA("keldmark-planted.dll"), nullptr);
  DeleteFileA(planted.c_str());
}
