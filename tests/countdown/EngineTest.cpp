// The countdown's arithmetic on its own: calendar seconds, the frame's seconds left and their
// display, the minutes of a time-frame text and the alert decision.
#include <gtest/gtest.h>
#include <windows.h>

#include "countdown/Engine.h"

namespace {

using countdown::LocalTime;

const LocalTime kStoredReference{2003, 9, 13, 0, 0, 0};

std::string Shown(const LocalTime& now, int16_t minutes,
                  const LocalTime& reference = kStoredReference) {
  auto left = countdown::SecondsLeft(countdown::SecondsBetween(reference, now), minutes);
  return left ? countdown::DisplayText(*left) : "<none>";
}

// The system's own calendar is the judge: FILETIME counts 100 ns from 1601-01-01.
int64_t FileTimeSeconds(const LocalTime& t) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(t.year);
  st.wMonth = static_cast<WORD>(t.month);
  st.wDay = static_cast<WORD>(t.day);
  st.wHour = static_cast<WORD>(t.hour);
  st.wMinute = static_cast<WORD>(t.minute);
  st.wSecond = static_cast<WORD>(t.second);
  FILETIME ft;
  EXPECT_TRUE(SystemTimeToFileTime(&st, &ft));
  ULARGE_INTEGER u;
  u.LowPart = ft.dwLowDateTime;
  u.HighPart = ft.dwHighDateTime;
  return static_cast<int64_t>(u.QuadPart / 10'000'000);
}

TEST(EngineCalendar, SecondsBetweenAgreeWithTheSystemCalendarAcrossThePickersRange) {
  const LocalTime first{1601, 1, 1, 0, 0, 0};
  const LocalTime stamps[] = {
      {1601, 1, 1, 0, 0, 0},      {1700, 2, 28, 23, 59, 59}, {1700, 3, 1, 0, 0, 0},
      {1899, 12, 30, 0, 0, 0},    {1900, 2, 28, 12, 0, 0},   {2000, 2, 29, 6, 30, 15},
      {2003, 9, 13, 0, 0, 0},     {2024, 1, 1, 10, 7, 30},   {2100, 3, 1, 0, 0, 1},
      {9999, 12, 31, 23, 59, 59},
  };
  for (const LocalTime& t : stamps) {
    SCOPED_TRACE(testing::Message() << t.year << "-" << t.month << "-" << t.day);
    EXPECT_EQ(countdown::SecondsBetween(first, t), FileTimeSeconds(t));
    EXPECT_EQ(countdown::SecondsBetween(t, first), -FileTimeSeconds(t));
  }
  // The whole range needs more than 32 bits.
  EXPECT_GT(countdown::SecondsBetween(first, stamps[9]), int64_t{INT32_MAX} * 100);
  EXPECT_EQ(countdown::DayNumber(1970, 1, 1), 0);
  EXPECT_EQ(countdown::DayNumber(1601, 1, 1), -134774);
}

TEST(EngineDisplay, FramesFromTheStoredReference) {
  struct Row {
    LocalTime now;
    const char* shown[4];  // 7, 15, 60 and 90 minutes
  };
  const Row rows[] = {
      {{2024, 1, 1, 0, 0, 0}, {"04:00", "15:00", "00:00", "30:00"}},
      {{2024, 1, 1, 10, 7, 30}, {"05:30", "07:30", "52:30", "22:30"}},
      {{2024, 1, 2, 0, 0, 0}, {"06:00", "15:00", "00:00", "30:00"}},
  };
  const int16_t frames[] = {7, 15, 60, 90};
  for (const Row& row : rows) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << row.now.day << " " << row.now.hour << ":" << row.now.minute
                                      << " frame " << frames[i]);
      EXPECT_EQ(Shown(row.now, frames[i]), row.shown[i]);
    }
  }
}

TEST(EngineDisplay, FrameEdgesAReferenceInTheFutureAndTheLongestFrame) {
  EXPECT_EQ(Shown({2024, 1, 1, 10, 14, 59}, 15), "00:01");
  EXPECT_EQ(Shown({2024, 1, 1, 10, 15, 0}, 15), "15:00");
  // 100 seconds before the reference: r is 800, so 100 seconds are left.
  const LocalTime future{2024, 3, 14, 10, 1, 40};
  EXPECT_EQ(countdown::SecondsLeft(countdown::SecondsBetween(future, {2024, 3, 14, 10, 0, 0}), 15),
            100);
  EXPECT_EQ(Shown({2024, 3, 14, 10, 0, 0}, 15, future), "01:40");
  EXPECT_EQ(Shown({2024, 3, 14, 10, 1, 40}, 15, future), "15:00");  // a frame ends there
  EXPECT_EQ(Shown({2024, 3, 14, 9, 46, 40}, 15, future), "15:00");  // and 900 s before it
  // 546 minutes is 32760 seconds, 9 hours and 6 minutes: the hours are dropped.
  EXPECT_EQ(Shown(kStoredReference, 546), "06:00");
  EXPECT_EQ(countdown::SecondsLeft(1, 546), 32759);
  // The reference itself, and the far ends of the picker's range, count without trouble.
  EXPECT_EQ(Shown({9999, 12, 31, 23, 59, 59}, 1, {1601, 1, 1, 0, 0, 0}), "00:01");
  EXPECT_EQ(Shown({1601, 1, 1, 0, 0, 0}, 546, {9999, 12, 31, 23, 59, 59}), "59:59");
}

TEST(EngineDisplay, FramesThatCannotBeCountedGiveNothing) {
  for (int16_t minutes : {0, -1, -15, 547, 600, 32767, -32768}) {
    SCOPED_TRACE(minutes);
    EXPECT_FALSE(countdown::FrameSeconds(minutes));
    EXPECT_FALSE(countdown::SecondsLeft(12345, minutes));
  }
  EXPECT_EQ(countdown::FrameSeconds(1), 60);
  EXPECT_EQ(countdown::FrameSeconds(546), 32760);
}

TEST(EngineDisplay, EverySecondOfA90MinuteFrame) {
  // Each value from 5400 down to 1 once, hours dropped, so 00:20 shows twice.
  int twenties = 0;
  std::string before = countdown::DisplayText(5400);
  EXPECT_EQ(before, "30:00");
  for (int s = 5399; s >= 1; --s) {
    std::string now = countdown::DisplayText(s);
    EXPECT_NE(now, before);
    if (now == "00:20") ++twenties;
    before = now;
  }
  EXPECT_EQ(twenties, 2);
  EXPECT_EQ(countdown::DisplayText(3600), "00:00");
  EXPECT_EQ(countdown::DisplayText(3599), "59:59");
}

TEST(EngineMinutes, FromTheTimeFrameText) {
  struct Case {
    const char* text;
    std::optional<int16_t> minutes;
  } cases[] = {
      {"15", 15},
      {" 15", 15},
      {"\t1\n5 Min", 15},
      {"15 Min", 15},
      {"2.5", 2},
      {"3.5", 4},
      {"2.51", 3},
      {"-2.5", -2},
      {"+7", 7},
      {"- 7", -7},
      {"1e2", 100},
      {"1.5D1", 15},
      {"15e", 15},
      {"15e+", 15},
      {".5", 0},
      {"1.5.5", 2},
      {"Time Frames", 0},
      {"", 0},
      {"-", 0},
      {"+-5", 0},
      {"32767", 32767},
      {"-32768", -32768},
      {"32767.5", std::nullopt},
      {"-32768.5", -32768},
      {"40000", std::nullopt},
      {"-40000", std::nullopt},
      {"1e400", std::nullopt},
      {"1e-400", 0},
      {"\r15", 0},
      {"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
    EXPECT_EQ(countdown::MinutesFromText(c.text), c.minutes);
  }
}

TEST(EngineAlert, MatchesOnlyTheExactTextOnItsArrival) {
  struct Case {
    const char* display;
    const char* previous;
    const char* alertSeconds;
    bool raise;
  } cases[] = {
      {"00:20", "00:21", "20", true},
      {"00:20", "", "20", true},
      {"00:20", "00:20", "20", false},  // a later tick of the same second
      {"00:19", "00:20", "20", false},
      {"01:20", "01:21", "20", false},
      {"00:05", "00:06", "05", true},
      {"00:05", "00:05", "5", false},
      {"01:00", "01:01", "60", false},
      {"00:60", "", "60", true},  // never shown, though
      {"02:00", "02:01", "120", false},
      {"00:20", "00:21", "", false},
      {"00:20", "00:21", " 20", false},
      // A lone digit stands for its two-digit form, and only a lone digit: a sign, a blank, a
      // fraction or a leading zero beyond two digits still match nothing the display shows.
      {"00:05", "00:06", "5", true},
      {"00:00", "00:01", "0", true},
      {"00:09", "00:10", "9", true},
      {"00:50", "00:51", "5", false},
      {"00:05", "00:06", " 5", false},
      {"00:05", "00:06", "+5", false},
      {"00:05", "00:06", "5.0", false},
      {"00:05", "00:06", "005", false},
      {"00:5", "00:6", "5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.display << " after " << c.previous << " offset " << c.alertSeconds);
    EXPECT_EQ(countdown::ShouldRaise(c.display, c.previous, c.alertSeconds), c.raise);
  }
}

// Walks frames second by second, four ticks a second as the timer gives them, and counts the
// raises.
int RaisesOver(int16_t minutes, int seconds, const std::string& alertSeconds) {
  std::string previous;
  int raises = 0;
  for (int t = 0; t < seconds; ++t) {
    for (int tick = 0; tick < 4; ++tick) {
      std::string shown = countdown::DisplayText(*countdown::SecondsLeft(t, minutes));
      if (countdown::ShouldRaise(shown, previous, alertSeconds)) ++raises;
      previous = shown;
    }
  }
  return raises;
}

TEST(EngineAlert, RaisesOncePerArrivalOfTheMatchingDisplay) {
  EXPECT_EQ(RaisesOver(15, 900, "20"), 1);
  EXPECT_EQ(RaisesOver(60, 3600, "20"), 1);
  EXPECT_EQ(RaisesOver(1, 60 * 3, "20"), 3);
  EXPECT_EQ(RaisesOver(90, 5400, "20"), 2);
  EXPECT_EQ(RaisesOver(15, 900, "05"), 1);
  EXPECT_EQ(RaisesOver(15, 900, "5"), 1);
  EXPECT_EQ(RaisesOver(60, 3600, "0"), 1);  // 00:00, the first second of an hour's frame
  EXPECT_EQ(RaisesOver(90, 5400, "0"), 1);  // with one hour left
  for (const char* never : {"60", "120", " 5"}) {
    SCOPED_TRACE(never);
    EXPECT_EQ(RaisesOver(90, 5400, never), 0);
  }
}

}  // namespace
