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

TEST(SystemLibrary, FindsExportsOfSystemDllsAndNothingForWhatIsMissing) {
  EXPECT_NE(toolkit::SystemProc("comdlg32.dll", "GetOpenFileNameA"), nullptr);
  EXPECT_NE(toolkit::SystemProc("winmm.dll", "PlaySoundA"), nullptr);
  // Asked again, the same module answers.
  EXPECT_EQ(toolkit::SystemProc("winmm.dll", "PlaySoundA"),
            toolkit::SystemProc("winmm.dll", "PlaySoundA"));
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
