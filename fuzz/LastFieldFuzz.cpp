// Fuzz target: the last field of a value file, ParseLastField.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Check.h"
#include "config/Parse.h"

namespace {

std::string WithoutQuotes(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '"') out += c;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Any bytes at all: the value is a piece of them, never more.
  const std::string value = config::ParseLastField(bytes);
  FUZZ_CHECK(value.size() <= bytes.size(), bytes);

  // What the program writes for a text value, a quoted line, reads back as that text whenever
  // the text holds no double quote of its own: commas, blanks and line ends included.
  if (bytes.find('"') == std::string_view::npos) {
    const std::string written = "\"" + std::string(bytes) + "\"\r\n";
    FUZZ_CHECK(config::ParseLastField(written) == bytes, bytes);
  }

  // The same after whatever an append left before it, as long as that holds no quote that could
  // swallow the new line: the appended line is the value.
  const std::string before = WithoutQuotes(bytes.substr(0, size / 2));
  const std::string text = WithoutQuotes(bytes.substr(size / 2));
  const std::string appended = before + "\r\n\"" + text + "\"\r\n";
  FUZZ_CHECK(config::ParseLastField(appended) == text, bytes);
  return 0;
}
