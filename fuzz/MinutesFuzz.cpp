// Fuzz target: the minutes of a time-frame text, MinutesFromText.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "Check.h"
#include "countdown/Engine.h"

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// A second reading of the text, written apart from the program's: take the blanks out first
// (they count for nothing wherever they stand), then match sign, digits, point, digits and an
// exponent that has digits of its own, and hand the decimal to strtod written the C way. Text
// with no digit reads as 0; the value goes half to even, and outside 16 bits it is nothing.
std::optional<int16_t> ReadMinutes(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (!Blank(c)) s += c;
  }
  size_t i = 0;
  std::string sign;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) sign = s[i++] == '-' ? "-" : "";
  const size_t whole = i;
  while (i < s.size() && Digit(s[i])) ++i;
  std::string mantissa = s.substr(whole, i - whole);
  size_t digits = mantissa.size();
  if (i < s.size() && s[i] == '.') {
    const size_t from = ++i;
    while (i < s.size() && Digit(s[i])) ++i;
    digits += i - from;
    mantissa = (mantissa.empty() ? "0" : mantissa) + "." + s.substr(from, i - from);
  }
  if (digits == 0) return 0;
  std::string exponent;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    std::string expSign;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) expSign = s[j++] == '-' ? "-" : "+";
    const size_t from = j;
    while (j < s.size() && Digit(s[j])) ++j;
    if (j > from) exponent = "e" + expSign + s.substr(from, j - from);
  }
  const double value = std::nearbyint(std::strtod((sign + mantissa + exponent).c_str(), nullptr));
  if (!(value >= -32768.0 && value <= 32767.0)) return std::nullopt;
  return static_cast<int16_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int16_t> minutes = countdown::MinutesFromText(text);

  // The program's reading and the second one agree, on nothing as on a value: the range check
  // before the 16-bit conversion, the exponent given up without digits, the blanks, the rounding.
  FUZZ_CHECK(minutes == ReadMinutes(text), text);
  if (!minutes) return 0;
  const int wide = *minutes;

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
