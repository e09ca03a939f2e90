// The two contents the crash test's writer switches its files between, shared by the writer and
// the test that checks what it left.
#pragma once

#include <cstdint>
#include <string_view>

namespace crash_test {

struct Contents {
  std::string_view alertTime;  // "alertTime.txt", through WriteValueFile
  std::string_view minutes;    // "Minutes.txt", through WriteListFile
  int32_t timerLeft;           // "Positions\TimerL.txt", through WritePositionFile
};

// Of different lengths, so that a file cut short or left with the tail of the other shows.
inline constexpr Contents kContents[2] = {
    {"20", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n15\r\n21\r\n30\r\n45\r\n60", 1000},
    {"5", "10\r\n15", -13110},
};

}  // namespace crash_test
