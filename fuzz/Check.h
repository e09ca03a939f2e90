// What every fuzz target uses to stop on a broken property: a message naming the input, then
// abort(), which libFuzzer takes as a crash and saves the input for.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// Prints the input with everything outside printable ASCII escaped, so that the failing case can
// be copied straight into a unit test's table.
inline void PrintEscaped(std::string_view bytes) {
  std::fputc('"', stderr);
  for (unsigned char c : bytes) {
    if (c == '"' || c == '\\') {
      std::fprintf(stderr, "\\%c", c);
    } else if (c >= 0x20 && c < 0x7f) {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x\"\"", c);  // closed and reopened, so a digit after is safe
    }
  }
  std::fputc('"', stderr);
}

[[noreturn]] inline void Fail(const char* property, std::string_view input) {
  std::fprintf(stderr, "\nproperty broken: %s\ninput: ", property);
  PrintEscaped(input);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(condition, input)                     \
  do {                                                   \
    if (!(condition)) ::fuzz::Fail(#condition, (input)); \
  } while (false)
