// The field, line and number rules of the configuration files, over plain bytes.
#include "config/Parse.h"

#include <algorithm>

namespace config {
namespace {

// Blanks are spaces only: they are what the program itself writes around a number, and what a
// hand edit most likely leaves behind.
constexpr char kBlank = ' ';

// Anything at or above this cannot fit a signed 32-bit result, whatever its sign; magnitudes
// are held there so that a long run of digits never overflows.
constexpr uint64_t kMagnitudeCap = uint64_t{1} << 32;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlank);
  return text.substr(first, last - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

std::optional<int32_t> FitSigned(bool negative, uint64_t magnitude) {
  const int64_t value =
      negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

// Consumes one line end at pos, if there is one: CR LF, a lone CR or a lone LF.
bool ConsumeLineEnd(std::string_view bytes, size_t& pos) {
  if (pos >= bytes.size()) return false;
  if (bytes[pos] == '\r') {
    ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    return true;
  }
  if (bytes[pos] == '\n') {
    ++pos;
    return true;
  }
  return false;
}

bool IsFieldEnd(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Moves pos past the next comma or line end, or to the end of the bytes.
void SkipPastFieldEnd(std::string_view bytes, size_t& pos) {
  while (pos < bytes.size() && !IsFieldEnd(bytes[pos])) ++pos;
  if (pos < bytes.size() && bytes[pos] == ',') {
    ++pos;
  } else {
    ConsumeLineEnd(bytes, pos);
  }
}

std::optional<int32_t> FromBitPattern(std::string_view digits, int radix) {
  if (digits.empty()) return std::nullopt;
  uint64_t pattern = 0;
  for (char c : digits) {
    int digit;
    if (IsDigit(c)) {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    if (digit >= radix) return std::nullopt;
    pattern = pattern * radix + digit;  // at most 2^32 * 16 before the test below
    if (pattern >= kMagnitudeCap) return std::nullopt;
  }
  // Eight hexadecimal F are -1: the pattern is the two's complement of the number.
  return static_cast<int32_t>(static_cast<uint32_t>(pattern));
}

std::optional<int32_t> FromDecimal(std::string_view text) {
  size_t pos = 0;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') {
    negative = text[pos] == '-';
    ++pos;
  }

  // Whole part: digits, with commas allowed only between two digits ("0,0,0" is 0 and
  // "255,0,255" is 2550255, as a hand-written colour triple has always read).
  uint64_t magnitude = 0;
  bool anyDigit = false;
  while (pos < text.size()) {
    const char c = text[pos];
    if (IsDigit(c)) {
      magnitude = std::min(magnitude * 10 + static_cast<uint64_t>(c - '0'), kMagnitudeCap);
      anyDigit = true;
      ++pos;
    } else if (c == ',') {
      const bool betweenDigits =
          pos > 0 && IsDigit(text[pos - 1]) && pos + 1 < text.size() && IsDigit(text[pos + 1]);
      if (!betweenDigits) return std::nullopt;
      ++pos;
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;

  // Fraction: only whether it is below, at or above one half matters.
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    const size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    if (pos == start) return std::nullopt;
    const std::string_view fraction = text.substr(start, pos - start);
    const char first = fraction.front();
    const bool restNonZero = fraction.find_first_not_of('0', 1) != std::string_view::npos;
    const bool roundUp = first > '5' || (first == '5' && (restNonZero || magnitude % 2 == 1));
    if (roundUp) ++magnitude;
  }

  if (pos != text.size()) return std::nullopt;
  return FitSigned(negative, magnitude);
}

}  // namespace

std::string ParseLastField(std::string_view bytes) {
  bytes = WithoutByteOrderMark(bytes);
  std::string value;
  size_t pos = 0;
  while (pos < bytes.size()) {
    while (pos < bytes.size() && bytes[pos] == kBlank) ++pos;

    if (pos < bytes.size() && bytes[pos] == '"') {
      const size_t open = pos + 1;
      const size_t close = bytes.find('"', open);
      if (close == std::string_view::npos) {
        value.assign(bytes.substr(open));
        pos = bytes.size();
      } else {
        value.assign(bytes.substr(open, close - open));
        pos = close + 1;
        SkipPastFieldEnd(bytes, pos);
      }
      continue;
    }

    const size_t start = pos;
    while (pos < bytes.size() && !IsFieldEnd(bytes[pos])) ++pos;
    // A trailing blank typed by hand into alertTime.txt would otherwise keep the alert from
    // ever matching the display, so it is not part of the value.
    std::string_view field = bytes.substr(start, pos - start);
    const size_t last = field.find_last_not_of(kBlank);
    field = last == std::string_view::npos ? std::string_view{} : field.substr(0, last + 1);
    value.assign(field);
    if (pos < bytes.size() && bytes[pos] == ',') {
      ++pos;
    } else {
      ConsumeLineEnd(bytes, pos);
    }
  }
  return value;
}

std::vector<std::string> ParseListLines(std::string_view bytes) {
  bytes = WithoutByteOrderMark(bytes);
  std::vector<std::string> lines;
  size_t pos = 0;
  do {
    const size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
    lines.emplace_back(bytes.substr(pos, end - pos));
    pos = end;
    ConsumeLineEnd(bytes, pos);
  } while (pos < bytes.size());
  return lines;
}

std::optional<int32_t> ColorFromText(std::string_view text) {
  if (text.size() > kMaxColorText) return std::nullopt;
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  if (text[0] == '&') {
    if (text.size() < 2) return std::nullopt;
    switch (text[1]) {
      case 'H':
      case 'h':
        return FromBitPattern(text.substr(2), 16);
      case 'O':
      case 'o':
        return FromBitPattern(text.substr(2), 8);
      default:
        return std::nullopt;
    }
  }
  return FromDecimal(text);
}

std::optional<int32_t> ParsePosition(std::string_view text) {
  text = TrimBlanks(text);
  size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size()) return std::nullopt;
  uint64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    if (!IsDigit(text[pos])) return std::nullopt;
    magnitude = std::min(magnitude * 10 + static_cast<uint64_t>(text[pos] - '0'), kMagnitudeCap);
  }
  return FitSigned(negative, magnitude);
}

std::string PositionText(int32_t edge) {
  const int64_t wide = edge;
  std::string text(1, wide < 0 ? '-' : ' ');
  text += std::to_string(wide < 0 ? -wide : wide);
  text += ' ';
  return text;
}

}  // namespace config
