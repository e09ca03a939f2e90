// The countdown's arithmetic: seconds between two local date-times, the seconds left in the
// current frame, the "nn:ss" display, the minutes of a time-frame text and the alert decision.
// Pure functions with no window behind them, so that every case can be checked directly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace countdown {

// A local date and time to the second, as the picker and the clock give it. No time zone: the
// countdown counts wall-clock seconds.
struct LocalTime {
  int year = 1601;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Days from 1970-01-01 to the date, on the Gregorian calendar carried back before its
// introduction (so 1601-01-01 is -134774).
int64_t DayNumber(int year, int month, int day);

// The whole seconds from `from` to `to`: positive when `to` is later. The picker's range spans
// more seconds than 32 bits hold, so this is 64-bit.
int64_t SecondsBetween(const LocalTime& from, const LocalTime& to);

// The frame length in seconds, 60 x minutes, as a signed 16-bit product; nothing for a frame that
// cannot be counted: 0 minutes, a negative frame, or one over 546 minutes whose product does not
// fit 16 bits.
std::optional<int16_t> FrameSeconds(int16_t periodMinutes);

// The seconds left in the current frame, 1..P, when `elapsed` seconds have passed since the
// reference (negative for a reference in the future). Nothing for a frame FrameSeconds refuses.
std::optional<int32_t> SecondsLeft(int64_t elapsed, int16_t periodMinutes);

// "nn:ss": the minutes within the hour and the seconds, two digits each. Hours are dropped, so
// 3600 shows "00:00".
std::string DisplayText(int32_t secondsLeft);

// The whole minutes at the start of a time-frame text. Blanks, tabs and line feeds are skipped
// wherever they stand; a sign, digits, a decimal fraction and an exponent (E or D) are read and
// the first other character ends the number; no number at all is 0. The value is rounded half to
// even. Nothing when it lies outside -32768..32767.
std::optional<int16_t> MinutesFromText(std::string_view text);

// Whether a tick raises the alerts: its display is "00:" followed by the alert offset, exactly
// (an offset of one digit, 0 to 9, in its two-digit form: "5" matches "00:05"), and the display
// of the tick before it was not. So each arrival of the matching display raises them once,
// however many ticks fall in that second.
bool ShouldRaise(const std::string& display, const std::string& previous,
                 const std::string& alertSeconds);

}  // namespace countdown
