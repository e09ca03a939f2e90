// The end-to-end suite's entry: takes the path of Keldmark.exe from the command line.
#include <gtest/gtest.h>

#include "e2e/Harness.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const std::string flag = "--keldmark-exe=";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind(flag, 0) == 0) e2e::g_exe = e2e::WindowsPath(a.substr(flag.size()));
  }
  return RUN_ALL_TESTS();
}
