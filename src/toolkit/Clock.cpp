// The real clock: local time, timeGetTime and the tick count.
#include "toolkit/Clock.h"

#include <mmsystem.h>

#include "toolkit/SystemLibrary.h"

namespace toolkit {
namespace {

class RealClock final : public Clock {
 public:
  SYSTEMTIME LocalNow() override {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return t;
  }
  // From winmm, loaded when first asked: only the splash's animation reads this clock. Without
  // winmm the tick count is the same milliseconds since the system started.
  DWORD Milliseconds() override {
    static const auto read = SystemFunction<DWORD(WINAPI*)()>("winmm.dll", "timeGetTime");
    return read ? read() : GetTickCount();
  }
  uint64_t MonotonicMs() override { return GetTickCount64(); }
};

RealClock g_real;
Clock* g_clock = &g_real;

}  // namespace

Clock& CurrentClock() { return *g_clock; }
void SetClock(Clock* c) { g_clock = c ? c : &g_real; }

}  // namespace toolkit
