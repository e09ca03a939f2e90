// Fuzz target: the minutes of a time-frame text, MinutesFromText.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Check.h"
#include "countdown/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int16_t> minutes = countdown::MinutesFromText(text);
  if (!minutes) return 0;

  // The result is held in 16 bits, so it is the range check before the conversion that keeps it
  // honest; the undefined-behaviour sanitizer catches a double converted out of range. Read as
  // an int, the value must lie where the check says.
  const int wide = *minutes;
  FUZZ_CHECK(wide >= INT16_MIN && wide <= INT16_MAX, text);

  // A frame read from the list comes back the same from its own plain digits, and blanks around
  // the text change nothing.
  const std::string digits = std::to_string(wide);
  FUZZ_CHECK(countdown::MinutesFromText(digits) == minutes, text);
  FUZZ_CHECK(countdown::MinutesFromText(" \t" + std::string(text)) == minutes, text);

  // The frame and its display never fault for whatever minutes the text gave.
  if (const std::optional<int32_t> left = countdown::SecondsLeft(0, *minutes)) {
    FUZZ_CHECK(*left >= 1 && *left <= 60 * wide, text);
    FUZZ_CHECK(countdown::DisplayText(*left).size() == 5, text);
  }
  return 0;
}
