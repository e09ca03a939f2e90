// Shared test fixtures: a scratch configuration directory, a clock the test drives, recorded
// message boxes and a way to let the message loop run for a while.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/Catalogue.h"
#include "config/Config.h"
#include "support/Files.h"
#include "toolkit/Clock.h"
#include "toolkit/Events.h"

namespace testing_support {

// A fresh, empty directory under the temporary folder, used as the configuration directory
// for the lifetime of the object.
class ScratchConfigDir {
 public:
  ScratchConfigDir() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    static int counter = 0;
    path_ = std::string(temp) + "keldmark-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++counter) + "\\";
    // A folder left by an earlier process with the same id starts out empty again.
    RemoveTree(path_);
    CreateDirectoryA(path_.c_str(), nullptr);
    config::SetDirForTesting(path_);
  }
  ~ScratchConfigDir() {
    RemoveTree(path_);
    config::SetDirForTesting("");
  }
  const std::string& Path() const { return path_; }

  // Lays out the whole default configuration, as a first start would leave it.
  void WriteDefaults() const {
    CreateDirectoryA((path_ + "Colors").c_str(), nullptr);
    CreateDirectoryA((path_ + "Positions").c_str(), nullptr);
    for (const auto& f : config::ConfigDefaults) {
      WriteBytes(std::string(f.name), f.Bytes());
    }
  }
  void WriteBytes(const std::string& name, const std::string& bytes) const {
    WriteFileBytes(path_ + name, bytes);
  }
  std::string ReadBytes(const std::string& name) const {
    HANDLE h = CreateFileA((path_ + name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::string out;
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    char buf[4096];
    DWORD got = 0;
    while (ReadFile(h, buf, sizeof buf, &got, nullptr) && got) out.append(buf, got);
    CloseHandle(h);
    return out;
  }
  void Delete(const std::string& name) const { DeleteFileA((path_ + name).c_str()); }
  // Every file under the directory with its bytes, for "nothing was written" checks.
  std::vector<std::pair<std::string, std::string>> Snapshot() const {
    std::vector<std::pair<std::string, std::string>> out;
    Walk(path_, "", out);
    return out;
  }

 private:
  void Walk(const std::string& root, const std::string& rel,
            std::vector<std::pair<std::string, std::string>>& out) const {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((root + rel + "*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
      std::string name = fd.cFileName;
      if (name == "." || name == "..") continue;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        out.emplace_back(rel + name + "\\", "<dir>");
        Walk(root, rel + name + "\\", out);
      } else {
        out.emplace_back(rel + name, ReadBytes(rel + name));
      }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  std::string path_;
};

// A clock the test sets. Waits are recorded and take no real time: a wait moves the monotonic
// and millisecond clocks on by its length, as Advance does.
class FakeClock : public toolkit::Clock {
 public:
  FakeClock() { toolkit::SetClock(this); }
  ~FakeClock() override { toolkit::SetClock(nullptr); }

  SYSTEMTIME now{2024, 3, 0, 14, 10, 0, 0, 0};
  uint64_t monotonic = 1'000'000;
  DWORD millis = 5'000;
  std::vector<DWORD> waits;  // TimedWait lengths, in order

  void SetTime(int hour, int minute, int second) {
    now.wHour = static_cast<WORD>(hour);
    now.wMinute = static_cast<WORD>(minute);
    now.wSecond = static_cast<WORD>(second);
  }
  SYSTEMTIME LocalNow() override { return now; }
  // Steps on by one at each read, so a loop that waits on it (the splash's animation) ends.
  DWORD Milliseconds() override { return millis++; }
  uint64_t MonotonicMs() override { return monotonic; }
  void WaitStarting(DWORD ms) override {
    waits.push_back(ms);
    Advance(ms);
  }
  void Advance(DWORD ms) {
    monotonic += ms;
    millis += ms;
  }
};

// Records message boxes instead of showing them.
class MsgBoxRecorder {
 public:
  MsgBoxRecorder() {
    toolkit::SetMsgBoxHandler([this](const std::string& text, const std::string& title) {
      texts.push_back(text);
      titles.push_back(title);
    });
  }
  ~MsgBoxRecorder() { toolkit::SetMsgBoxHandler(nullptr); }
  std::vector<std::string> texts;
  std::vector<std::string> titles;
};

// Lets the message loop run for about ms milliseconds of real time.
inline void PumpFor(DWORD ms) {
  ULONGLONG end = GetTickCount64() + ms;
  while (GetTickCount64() < end) {
    toolkit::DoEvents();
    MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  toolkit::DoEvents();
}

// A local date and time, to the second.
inline SYSTEMTIME Stamp(int year, int month, int day, int hour, int minute, int second) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  st.wSecond = static_cast<WORD>(second);
  return st;
}

}  // namespace testing_support
