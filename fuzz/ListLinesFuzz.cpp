// Fuzz target: the lines of a list file, ParseListLines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "config/Parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = config::ParseListLines(bytes);

  // A list box is never filled from nothing: there is always at least one entry.
  FUZZ_CHECK(!lines.empty(), bytes);

  // The entries are the bytes between the line ends, in order: put back together with the line
  // ends they lost, they are the file again, less a final line end.
  size_t pos = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    FUZZ_CHECK(line.find('\r') == std::string::npos, bytes);
    FUZZ_CHECK(bytes.substr(pos, line.size()) == line, bytes);
    pos += line.size();
    // Only the last entry may end at the end of the bytes; an entry after it would be made up.
    FUZZ_CHECK(pos < bytes.size() || i + 1 == lines.size(), bytes);
    if (pos < bytes.size()) {
      FUZZ_CHECK(bytes[pos] == '\r', bytes);
      ++pos;
      if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
  }
  FUZZ_CHECK(pos == bytes.size(), bytes);
  return 0;
}
