// The countdown's arithmetic.
#include "countdown/Engine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace countdown {

int64_t DayNumber(int year, int month, int day) {
  // Counted from March, so that the leap day is the last day of its year.
  const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
  const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

namespace {

int64_t SecondsOf(const LocalTime& t) {
  return DayNumber(t.year, t.month, t.day) * 86400 + int64_t{t.hour} * 3600 +
         int64_t{t.minute} * 60 + t.second;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int64_t SecondsBetween(const LocalTime& from, const LocalTime& to) {
  return SecondsOf(to) - SecondsOf(from);
}

std::optional<int16_t> FrameSeconds(int16_t periodMinutes) {
  const int product = 60 * int{periodMinutes};
  if (product <= 0 || product > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(product);
}

std::optional<int32_t> SecondsLeft(int64_t elapsed, int16_t periodMinutes) {
  const std::optional<int16_t> p = FrameSeconds(periodMinutes);
  if (!p) return std::nullopt;
  int64_t r = elapsed % *p;  // takes the sign of elapsed
  if (r < 0) r += *p;
  return static_cast<int32_t>(*p - r);
}

std::string DisplayText(int32_t secondsLeft) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((secondsLeft / 60) % 60),
                static_cast<int>(secondsLeft % 60));
  return text;
}

std::optional<int16_t> MinutesFromText(std::string_view text) {
  // Gather the number's characters with the blanks taken out, then let strtod read them. The
  // program never changes the C locale, so the decimal point is a point.
  std::string number;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && IsBlank(text[i])) ++i;
  };
  auto takeDigits = [&] {
    size_t taken = 0;
    for (skipBlanks(); i < text.size() && IsDigit(text[i]); skipBlanks()) {
      number += text[i++];
      ++taken;
    }
    return taken;
  };
  skipBlanks();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') number += '-';
    ++i;
  }
  size_t digits = takeDigits();
  if (i < text.size() && text[i] == '.') {
    number += '.';
    ++i;
    digits += takeDigits();
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    // An exponent counts only with at least one digit; "15e" is 15.
    const size_t mark = number.size();
    ++i;
    skipBlanks();
    number += 'e';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') number += '-';
      ++i;
    }
    if (takeDigits() == 0) number.resize(mark);
  }
  const double value = std::nearbyint(std::strtod(number.c_str(), nullptr));  // half to even
  if (!(value >= INT16_MIN && value <= INT16_MAX)) return std::nullopt;
  return static_cast<int16_t>(value);
}

bool ShouldRaise(const std::string& display, const std::string& previous,
                 const std::string& alertSeconds) {
  // The display always shows two digits of seconds, and the lists offer "5" as readily as "15":
  // a lone digit means the display's "0" and that digit, or its alert would never come.
  const bool oneDigit = alertSeconds.size() == 1 && IsDigit(alertSeconds[0]);
  const std::string target = (oneDigit ? "00:0" : "00:") + alertSeconds;
  return display == target && previous != target;
}

}  // namespace countdown
