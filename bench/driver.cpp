// The benchmark's driver, run under Wine: starts Keldmark or the floor, times the start until
// the first window shows, or brings the program to counting and holds it there while tools/bench
// reads its CPU time and memory from outside.
//   bench_driver start keldmark|floor|floor-job EXE COUNT
//                                     starts the program COUNT times, one "STARTUP_MS <ms>" each
//   bench_driver hold keldmark|floor|floor-job EXE SECONDS
//                                     prints "READY", holds, then ends the program
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/Layout.h"

namespace {

// The default configuration with the start-up check off, so that the chooser opens at once:
// the start measured is the program's own, not the check's statuses. The same bytes as the
// end-to-end suite's, but laid over what an earlier run left rather than into an emptied
// directory, and a file that will not open is passed over.
void LayOutConfiguration() { e2e::LayOutDefaultsCheckOff(e2e::WriteFileBytes); }

// The program's visible top-level window of this title. Only the windows of that title are asked
// about: under Wine each question is a round trip to the wineserver, which the starting program
// needs too, and asking every window on the desktop each millisecond slowed the start measured.
HWND FindShown(DWORD pid, const char* title, DWORD exStyleBit) {
  for (HWND h = FindWindowExA(nullptr, nullptr, nullptr, title); h;
       h = FindWindowExA(nullptr, h, nullptr, title)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(h, &owner);
    if (owner != pid || !IsWindowVisible(h)) continue;
    if (exStyleBit && !(GetWindowLongA(h, GWL_EXSTYLE) & exStyleBit)) continue;
    return h;
  }
  return nullptr;
}

// Polls every millisecond or two: the start-up figures are a few hundred milliseconds.
HWND WaitForWindow(DWORD pid, const char* title, DWORD exStyleBit, DWORD waitMs) {
  const ULONGLONG end = GetTickCount64() + waitMs;
  do {
    if (HWND h = FindShown(pid, title, exStyleBit)) return h;
    Sleep(1);
  } while (GetTickCount64() < end);
  return nullptr;
}

BOOL CALLBACK CountOwned(HWND h, LPARAM lp) {
  auto* pidAndCount = reinterpret_cast<DWORD*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(h, &pid);
  if (pid == pidAndCount[0]) ++pidAndCount[1];
  return TRUE;
}

// Until no window of an ended process is left on the desktop: its process handle is signalled
// before Wine has torn its windows down, and a start measured meanwhile shares the wineserver and
// the X server with that teardown.
void WaitWindowsGone(DWORD pid, DWORD waitMs) {
  const ULONGLONG end = GetTickCount64() + waitMs;
  do {
    DWORD pidAndCount[2] = {pid, 0};
    EnumWindows(CountOwned, reinterpret_cast<LPARAM>(pidAndCount));
    if (pidAndCount[1] == 0) return;
    Sleep(20);
  } while (GetTickCount64() < end);
}

std::vector<HWND> Children(HWND parent, const char* cls) {
  std::vector<HWND> out;
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char name[64] = {};
    GetClassNameA(c, name, sizeof name);
    if (lstrcmpiA(name, cls) == 0) out.push_back(c);
  }
  return out;
}

// The alert comes at 20 seconds left in a 15-minute frame counted from midnight. A hold that
// would span it measures the alert, not the counting: wait until it has gone by.
void WaitOutAlert(int holdSeconds) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const int left = 900 - (now.wHour * 3600 + now.wMinute * 60 + now.wSecond) % 900;
  const int untilAlert = left - 20;
  const int span = holdSeconds + 15;
  if (untilAlert >= -2 && untilAlert <= span) {
    std::fprintf(stderr, "waiting %d s for the alert to go by\n", untilAlert + 5);
    Sleep(static_cast<DWORD>((untilAlert + 5) * 1000));
  }
}

class Child {
 public:
  Child(const std::string& exe, const std::string& arguments) {
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    std::string cmd = "\"" + exe + "\"";
    if (!arguments.empty()) cmd += " " + arguments;
    QueryPerformanceCounter(&started_);
    ok_ = CreateProcessA(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                         &pi_);
  }
  ~Child() { End(); }
  // Ends the program by its process and waits until it and its windows are gone, so that the
  // next start does not pay for this one's ending.
  void End() {
    if (!ok_) return;
    ok_ = false;
    TerminateProcess(pi_.hProcess, 0);
    WaitForSingleObject(pi_.hProcess, 10000);
    WaitWindowsGone(pi_.dwProcessId, 10000);
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
  }
  bool Ok() const { return ok_; }
  HANDLE Process() const { return pi_.hProcess; }
  DWORD Pid() const { return pi_.dwProcessId; }
  double MsSinceStart() const {
    LARGE_INTEGER now, freq;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&freq);
    return 1000.0 * static_cast<double>(now.QuadPart - started_.QuadPart) /
           static_cast<double>(freq.QuadPart);
  }

 private:
  PROCESS_INFORMATION pi_ = {};
  LARGE_INTEGER started_ = {};
  bool ok_ = false;
};

int Fail(const char* what) {
  std::printf("FAILED %s\n", what);
  std::fflush(stdout);
  return 1;
}

HWND WaitForFirst(const Child& child, bool keldmark) {
  return keldmark ? WaitForWindow(child.Pid(), "Keldmark", WS_EX_APPWINDOW, 30000)
                  : WaitForWindow(child.Pid(), "Keldmark floor", 0, 30000);
}

// Every start in this one process, each after the previous program has ended by its process and
// its windows have gone, and after a quiet second: a start measured from a fresh wine of its
// own shared the machine with that wine's own start and with the last run's ending. The window
// is first waited for where it costs nothing, in WaitForInputIdle (a program shows its first
// window before its loop first waits), and only then polled.
int Starts(const std::string& exe, bool keldmark, int count) {
  for (int i = 0; i < count; ++i) {
    Sleep(1000);
    Child child(exe, "");
    if (!child.Ok()) return Fail("to start the program");
    WaitForInputIdle(child.Process(), 30000);
    HWND first = WaitForFirst(child, keldmark);
    const double startup = child.MsSinceStart();
    if (!first) return Fail("to see the first window");
    std::printf("STARTUP_MS %.1f\n", startup);
    std::fflush(stdout);
    child.End();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: bench_driver start|hold keldmark|floor|floor-job EXE [COUNT|SECONDS]\n");
    return 2;
  }
  const std::string mode = argv[1], kind = argv[2], exe = argv[3];
  const bool keldmark = kind == "keldmark";
  if (keldmark) LayOutConfiguration();
  if (mode == "start") return Starts(exe, keldmark, argc > 4 ? std::atoi(argv[4]) : 5);
  const int holdSeconds = argc > 4 ? std::atoi(argv[4]) : 60;
  if (keldmark) WaitOutAlert(holdSeconds);

  Child child(exe, "");
  if (!child.Ok()) return Fail("to start the program");
  HWND first = WaitForFirst(child, keldmark);
  if (!first) return Fail("to see the first window");

  if (keldmark) {
    // A pick of "15" in the chooser's first list, as the list reports it to its window.
    std::vector<HWND> combos = Children(first, "ComboBox");
    if (combos.empty()) return Fail("to find the chooser's list");
    LRESULT i = SendMessageA(combos[0], CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>("15"));
    if (i < 0) return Fail("to find 15 in the list");
    SendMessageA(combos[0], CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    SendMessageA(first, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combos[0]), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combos[0]));
    if (!WaitForWindow(child.Pid(), "Keldmark", WS_EX_TOOLWINDOW, 15000)) {
      return Fail("to see the countdown window");
    }
  }
  // Settle for a second, so the hold begins with the program counting, not starting.
  Sleep(1000);
  std::printf("READY %lu\n", child.Pid());
  std::fflush(stdout);
  // Held a little past the measured span; tools/bench reads the figures before the end.
  Sleep(static_cast<DWORD>(holdSeconds + 5) * 1000);
  std::printf("DONE\n");
  std::fflush(stdout);
  return 0;
}
