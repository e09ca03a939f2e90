// The clocks the program reads: local date and time, the millisecond clock and a monotonic
// clock. Tests put a clock of their own in place of the real one.
#pragma once

#include <windows.h>

#include <cstdint>

namespace toolkit {

class Clock {
 public:
  virtual ~Clock() = default;
  // The current local date and time, to the second (milliseconds are ignored by callers).
  virtual SYSTEMTIME LocalNow() = 0;
  // The multimedia millisecond clock (timeGetTime): 32 bits, wraps after 49.7 days.
  virtual DWORD Milliseconds() = 0;
  // A monotonic clock in milliseconds.
  virtual uint64_t MonotonicMs() = 0;
  // Told when a handler starts a wait that lets events run, before it waits.
  virtual void WaitStarting(DWORD /*ms*/) {}
};

// The clock in force: the real one unless a test set another.
Clock& CurrentClock();
// nullptr puts the real clock back.
void SetClock(Clock* c);

}  // namespace toolkit
