// The in-process benchmark: the median time of one countdown tick, and the window system's
// objects before and after 1,000 colour flashes and 1,000 balloon raises and closes.
// Prints "KEY value" lines for tools/bench.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Forms.h"
#include "countdown/Balloon.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "support/TestSupport.h"
#include "toolkit/Clock.h"
#include "toolkit/Events.h"
#include "tray/Module2.h"

namespace {

// The real clock, except that the alerts' steps count on a clock the bench moves on itself: the
// flashes' steps would otherwise make 1,000 flashes last three quarters of an hour.
class SteppedClock : public toolkit::Clock {
 public:
  SYSTEMTIME LocalNow() override {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return t;
  }
  DWORD Milliseconds() override { return GetTickCount(); }
  uint64_t MonotonicMs() override { return monotonic; }
  uint64_t monotonic = 1'000'000;
};

// Runs the countdown window's alert sequence to its end, each step at its time, woken as its
// timer wakes it.
void RunAlertsToTheEnd(frmTimer& timer, SteppedClock& clock) {
  for (int wakes = 0; wakes < 1000 && timer.tmrAlerts.Enabled(); ++wakes) {
    clock.monotonic += 100;
    SendMessageA(timer.Hwnd(), WM_TIMER, timer.tmrAlerts.Id(), 0);
  }
}

struct GuiCounts {
  long gdi = -1;
  long user = -1;
  const char* source = "";
};

// Wine leaves GetGuiResources at 0; it keeps the process's GDI handles in the table the process
// block points at, where a live entry has a type. There is no such table for USER objects, so
// the windows of the process stand in for them.
bool IsWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

struct WineGdiEntry {  // Wine's GDI_HANDLE_ENTRY
  UINT64 object;
  ULONG owner;
  USHORT unique;
  UCHAR type;
  UCHAR flags;
  UINT64 user;
};
static_assert(sizeof(WineGdiEntry) == 24);

long WineGdiCount() {
  // The process block, from the thread block's own pointer to it.
  const BYTE* peb = nullptr;
  asm("movl %%fs:0x30, %0" : "=r"(peb));
  const auto* table = *reinterpret_cast<const WineGdiEntry* const*>(peb + 0x94);
  if (!table) return -1;
  long n = 0;
  for (int i = 0; i < 0x10000; ++i) {
    if (table[i].type) ++n;
  }
  return n;
}

BOOL CALLBACK CountWindow(HWND h, LPARAM lp) {
  DWORD pid = 0;
  GetWindowThreadProcessId(h, &pid);
  if (pid != GetCurrentProcessId()) return TRUE;
  ++*reinterpret_cast<long*>(lp);
  EnumChildWindows(h, CountWindow, lp);
  return TRUE;
}

long OwnWindowCount() {
  long n = 0;
  EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&n));
  return n;
}

GuiCounts Count() {
  toolkit::DoEvents();
  GuiCounts c;
  c.gdi = static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
  c.user = static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
  c.source = "GetGuiResources";
  if (c.gdi == 0 && c.user == 0 && IsWine()) {
    c.gdi = WineGdiCount();
    c.user = OwnWindowCount();
    c.source = "wine-gdi-table+windows";
  }
  return c;
}

void Print(const char* what, const GuiCounts& before, const GuiCounts& after) {
  std::printf("%s_GDI %ld %ld\n", what, before.gdi, after.gdi);
  std::printf("%s_USER %ld %ld\n", what, before.user, after.user);
}

double Microseconds(const LARGE_INTEGER& a, const LARGE_INTEGER& b, const LARGE_INTEGER& f) {
  return 1e6 * static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  const int ticks = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 1000;
  // A scratch configuration folder of the tests' own kind, gone again at the end.
  const testing_support::ScratchConfigDir dir;
  dir.WriteDefaults();

  // A 15-minute frame, counting, on screen.
  forms.get<frmStart>().Combo1.SetText("15");
  frmTimer& timer = forms.get<frmTimer>();
  timer.cmdStopTimer();
  timer.cmdStartTimer();
  timer.Show();
  // No display matches an offset of 99 seconds, so the comparison runs but no alert comes.
  AlertSeconds = "99";
  toolkit::DoEvents();

  LARGE_INTEGER freq;
  QueryPerformanceFrequency(&freq);
  std::vector<double> times;
  times.reserve(static_cast<size_t>(ticks));
  const WPARAM id = timer.tmrDisplayTime.Id();
  for (int i = 0; i < ticks; ++i) {
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    SendMessageA(timer.Hwnd(), WM_TIMER, id, 0);
    QueryPerformanceCounter(&b);
    times.push_back(Microseconds(a, b, freq));
  }
  double total = 0;
  for (double t : times) total += t;
  std::sort(times.begin(), times.end());
  std::printf("TICKS %d\n", ticks);
  std::printf("TICK_MEDIAN_US %.2f\n", times[times.size() / 2]);
  std::printf("TICK_MEAN_US %.2f\n", total / ticks);
  std::printf("TICK_P99_US %.2f\n", times[times.size() * 99 / 100]);
  // The display the last tick left, so that a tick that did nothing would show.
  std::printf("TICK_DISPLAY %s\n", timer.lblCountDown.Caption().c_str());
  timer.StopTimer();

  SteppedClock clock;
  toolkit::SetClock(&clock);

  // One of each first: the first flash and the first balloon load what then stays for the life
  // of the program (the balloon's art, the chooser of the sound); growth is what comes after.
  timer.Command3();
  RunAlertsToTheEnd(timer, clock);
  timer.ShellTrayModifyTip();
  forms.get<Balloon>().Show();
  forms.unload<Balloon>();
  forms.Collect();

  GuiCounts before = Count();
  std::printf("COUNT_SOURCE %s\n", before.source);
  {
    // The count must see an object come and go, or "no growth" would prove nothing.
    HBRUSH probe = CreateSolidBrush(RGB(1, 2, 3));
    GuiCounts with = Count();
    DeleteObject(probe);
    std::printf("COUNT_PROBE_GDI %ld\n", with.gdi - before.gdi);
  }
  for (int i = 0; i < rounds; ++i) {
    timer.Command3();
    RunAlertsToTheEnd(timer, clock);
  }
  GuiCounts afterFlashes = Count();
  Print("FLASHES", before, afterFlashes);

  for (int i = 0; i < rounds; ++i) {
    timer.ShellTrayModifyTip();
    forms.get<Balloon>().Show();
    forms.unload<Balloon>();
    forms.Collect();
  }
  GuiCounts afterBalloons = Count();
  Print("BALLOONS", afterFlashes, afterBalloons);
  std::printf("ROUNDS %d\n", rounds);
  std::fflush(stdout);

  toolkit::SetClock(nullptr);
  forms.Reset();
  return 0;
}
