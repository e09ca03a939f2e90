// The exception edge's report of what it stopped: to the debugger's output in the debug build.
#include "toolkit/Trampoline.h"

#include <cstdio>

namespace toolkit {
namespace {

[[maybe_unused]] void ToDebugger(UINT msg, const char* what) {
  char line[400];
  std::snprintf(line, sizeof line, "Keldmark: a handler of message 0x%04X threw: %s\n", msg,
                what ? what : "(not a std::exception)");
  OutputDebugStringA(line);
}

#ifdef NDEBUG
SwallowedReporter currentReporter = nullptr;
#else
SwallowedReporter currentReporter = ToDebugger;
#endif

}  // namespace

void SetSwallowedReporter(SwallowedReporter reporter) { currentReporter = reporter; }

void ReportSwallowed(UINT msg, const char* what) noexcept {
  if (currentReporter) currentReporter(msg, what);
}

}  // namespace toolkit
