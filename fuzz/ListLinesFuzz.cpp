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
  // ends they lost, they are the file again, less a final line end and a leading byte-order mark.
  std::string_view rest = bytes;
  if (rest.starts_with(config::kByteOrderMark)) rest.remove_prefix(config::kByteOrderMark.size());
  size_t pos = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos, bytes);
    FUZZ_CHECK(rest.substr(pos, line.size()) == line, bytes);
    pos += line.size();
    // Only the last entry may end at the end of the bytes; an entry after it would be made up.
    FUZZ_CHECK(pos < rest.size() || i + 1 == lines.size(), bytes);
    if (pos < rest.size()) {
      // CR LF, a lone CR or a lone LF: one line end each.
      FUZZ_CHECK(rest[pos] == '\r' || rest[pos] == '\n', bytes);
      const bool pair = rest[pos] == '\r' && pos + 1 < rest.size() && rest[pos + 1] == '\n';
      pos += pair ? 2 : 1;
    }
  }
  FUZZ_CHECK(pos == rest.size(), bytes);
  return 0;
}
