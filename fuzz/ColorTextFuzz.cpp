// Fuzz target: the number texts of the colour and position files, ColorFromText and
// ParsePosition.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "Check.h"
#include "config/Parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const std::optional<int32_t> colour = config::ColorFromText(text)) {
    // A colour the program read comes back the same from the decimal text it would write, and
    // from its hexadecimal form as a hand edit would give it.
    FUZZ_CHECK(config::ColorFromText(std::to_string(*colour)) == colour, text);
    char hex[16];
    std::snprintf(hex, sizeof hex, "&H%X", static_cast<unsigned>(static_cast<uint32_t>(*colour)));
    FUZZ_CHECK(config::ColorFromText(hex) == colour, text);
  }

  if (const std::optional<int32_t> edge = config::ParsePosition(text)) {
    // A window saves its edge as PositionText and reads it back at the next start.
    FUZZ_CHECK(config::ParsePosition(config::PositionText(*edge)) == edge, text);
    // A position is a plain signed decimal, which the colour reader takes the same way, as long
    // as it is no longer than a colour text can be.
    if (text.size() <= config::kMaxColorText) FUZZ_CHECK(config::ColorFromText(text) == edge, text);
  }
  return 0;
}
