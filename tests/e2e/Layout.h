// The configuration directory the real program reads under Wine, and the default files laid out
// in it. Plain Win32 and no test framework: the end-to-end harness and the benchmark's driver
// both lay it out from here.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "support/Files.h"

namespace e2e {

inline const char kConfigDir[] = "C:\\Program Files\\Quorvane\\Timer\\Config\\";

using testing_support::WriteFileBytes;

// The seventeen default files and their exact bytes, as a first start leaves them.
inline std::vector<std::pair<std::string, std::string>> DefaultFiles() {
  const std::string font = "\"0,0,0\"\r\n", back = "12632256\r\n", on = "1\r\n", edge = "1000\r\n";
  return {{"Colors\\TimeFont.txt", font},
          {"Colors\\TimeBack.txt", back},
          {"Colors\\TimeNFont.txt", font},
          {"Colors\\TimeNBack.txt", back},
          {"Sound.txt", "C:\\WINDOWS\\Media\\notify.wav\r\n"},
          {"sound.cfg", on},
          {"balloon.cfg", on},
          {"ontop.cfg", on},
          {"verify.cfg", on},
          {"Minutes.txt",
           "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"
           "11\r\n12\r\n13\r\n14\r\n15\r\n21\r\n30\r\n45\r\n60\r\n"},
          {"alertTime.txt", "20\r\n"},
          {"Positions\\TimerL.txt", edge},
          {"Positions\\TimerT.txt", edge},
          {"Positions\\BalloonL.txt", edge},
          {"Positions\\BalloonT.txt", edge},
          {"ASeconds.txt", "10\r\n15\r\n20\r\n30\r\n40\r\n"},
          {"AColors.cfg", "On\r\n"}};
}

// The start-up check switched off: with an empty line in verify.cfg the chooser opens at once.
inline const char kCheckOff[] = "\r\n";

// Makes the directory and its two folders, then writes every default file in order, with the
// start-up check off, through write(path, bytes). What is already there stays unless overwritten.
template <class Write>
void LayOutDefaultsCheckOff(Write write) {
  const std::string dir = kConfigDir;
  CreateDirectoryA("C:\\Program Files\\Quorvane", nullptr);
  CreateDirectoryA("C:\\Program Files\\Quorvane\\Timer", nullptr);
  CreateDirectoryA(dir.c_str(), nullptr);
  CreateDirectoryA((dir + "Colors").c_str(), nullptr);
  CreateDirectoryA((dir + "Positions").c_str(), nullptr);
  for (const auto& [name, bytes] : DefaultFiles()) {
    write(dir + name, name == "verify.cfg" ? std::string(kCheckOff) : bytes);
  }
}

}  // namespace e2e
