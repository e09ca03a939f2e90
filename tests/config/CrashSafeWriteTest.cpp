// Tests that the replacing configuration writers survive a crash: a writer killed at any moment
// leaves every file whole, with its old or its new content, and the temporary files such a
// write leaves behind are cleared away later.
#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "config/Catalogue.h"
#include "config/Config.h"
#include "config/writer/CrashContents.h"
#include "support/TestSupport.h"

namespace {

using crash_test::kContents;

// The names of the files in a directory given with its trailing backslash, sorted.
std::vector<std::string> NamesIn(const std::string& dir) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((dir + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

bool IsTempName(const std::string& name) {
  if (name.size() != 15 || name.rfind("~kw", 0) != 0 || name.substr(11) != ".tmp") return false;
  return std::all_of(name.begin() + 3, name.begin() + 11,
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Moves a file's last write a quarter of an hour into the past.
void MakeOld(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER ticks{{now.dwLowDateTime, now.dwHighDateTime}};
  ticks.QuadPart -= 15ULL * 60 * 10'000'000;
  const FILETIME old{ticks.LowPart, ticks.HighPart};
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &old));
  CloseHandle(file);
}

// The bytes each writer of the crash test's writer leaves for one of the two contents.
struct Expected {
  std::string name;
  std::string bytes[2];
};

std::vector<Expected> ExpectedFiles() {
  std::vector<Expected> files(3);
  files[0].name = std::string(config::kAlertTimeTxt);
  files[1].name = std::string(config::kMinutesTxt);
  files[2].name = std::string(config::kTimerLTxt);
  for (int i = 0; i < 2; ++i) {
    files[0].bytes[i] = std::string(kContents[i].alertTime) + "\r\n";
    files[1].bytes[i] = std::string(kContents[i].minutes) + "\r\n";
    files[2].bytes[i] = config::PositionText(kContents[i].timerLeft) + "\r\n";
  }
  return files;
}

std::string WriterPath() {
  char self[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string path(self, length);
  return path.substr(0, path.find_last_of('\\') + 1) + "config_writer.exe";
}

TEST(CrashSafeWrite, AWriterKilledAtAnyMomentLeavesEveryFileWhole) {
  testing_support::ScratchConfigDir dir;
  dir.WriteDefaults();
  const std::vector<Expected> files = ExpectedFiles();
  const std::string writer = WriterPath();
  ASSERT_NE(GetFileAttributesA(writer.c_str()), INVALID_FILE_ATTRIBUTES) << writer;

  const unsigned seed =
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(5, 60);

  int seen[3][2] = {};
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Each round starts from the second content; the writer writes the first one first.
    for (const Expected& f : files) dir.WriteBytes(f.name, f.bytes[1]);

    const std::string event =
        "keldmark-writer-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(round);
    HANDLE writing = CreateEventA(nullptr, TRUE, FALSE, event.c_str());
    ASSERT_NE(writing, nullptr);
    // No trailing backslash: before the closing quote it would escape the quote.
    std::string configDir = dir.Path();
    configDir.pop_back();
    std::string command = "\"" + writer + "\" \"" + configDir + "\" " + event;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessA(writer.c_str(), command.data(), nullptr, nullptr, FALSE,
                               CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process));
    // Kill it only once it has written each file once, so that every kill lands mid-loop.
    const DWORD started = WaitForSingleObject(writing, 10000);
    if (started == WAIT_OBJECT_0) Sleep(delay(random));
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(writing);
    ASSERT_EQ(started, WAIT_OBJECT_0) << "the writer never got going";

    for (size_t i = 0; i < files.size(); ++i) {
      SCOPED_TRACE(files[i].name);
      const std::string bytes = dir.ReadBytes(files[i].name);
      const bool old = bytes == files[i].bytes[1];
      const bool fresh = bytes == files[i].bytes[0];
      EXPECT_TRUE(old || fresh) << "torn or missing: <" << bytes << ">";
      if (fresh) ++seen[i][0];
      if (old) ++seen[i][1];
    }
    if (HasFailure()) break;
  }
  // The kills landed on both halves of the loop's switching, or the test proved nothing.
  ASSERT_FALSE(HasFailure());
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].name);
    EXPECT_GT(seen[i][0], 0);
    EXPECT_GT(seen[i][1], 0);
  }

  // Whatever the kills left beside the settings are temporary files, and the next writes clear
  // them away once they are old enough to belong to no write under way.
  int leftovers = 0;
  for (const std::string& sub : {std::string(), std::string(config::kPositionsDir)}) {
    for (const std::string& name : NamesIn(dir.Path() + sub)) {
      if (!IsTempName(name)) continue;
      ++leftovers;
      MakeOld(dir.Path() + sub + name);
    }
  }
  config::WriteValueFile(config::Path(config::kAlertTimeTxt), "20");
  config::WritePositionFile(config::Path(config::kTimerLTxt), 1000);
  for (const std::string& sub : {std::string(), std::string(config::kPositionsDir)}) {
    for (const std::string& name : NamesIn(dir.Path() + sub)) {
      EXPECT_FALSE(IsTempName(name)) << sub << name;
    }
  }
  std::printf("[          ] %d leftover temporary files from %d kills\n", leftovers, kRounds);
}

TEST(CrashSafeWrite, OnlyStaleTemporaryFilesAreClearedAndAWriteLeavesNoneOfItsOwn) {
  testing_support::ScratchConfigDir dir;
  dir.WriteDefaults();
  const std::vector<std::string> before = NamesIn(dir.Path());
  dir.WriteBytes("~kw0000beef.tmp", "5\r\n");
  MakeOld(dir.Path() + "~kw0000beef.tmp");
  // One that may belong to a write under way in another copy of the program, and files that
  // only look a little like a temporary file, stay.
  dir.WriteBytes("~kw0000abcd.tmp", "5\r\n");
  dir.WriteBytes("~kwnotes.tmp", "mine");
  MakeOld(dir.Path() + "~kwnotes.tmp");

  // Each replacing writer clears them away.
  const std::function<bool()> writers[] = {
      [] { return config::WriteValueFile(config::Path(config::kAlertTimeTxt), "30"); },
      [] { return config::WriteQuotedValueFile(config::Path(config::kAColorsCfg), "On"); },
      [] { return config::WriteListFile(config::Path(config::kMinutesTxt), "5"); },
  };
  for (size_t i = 0; i < std::size(writers); ++i) {
    SCOPED_TRACE("writer " + std::to_string(i));
    dir.WriteBytes("~kw0000beef.tmp", "5\r\n");
    MakeOld(dir.Path() + "~kw0000beef.tmp");
    EXPECT_TRUE(writers[i]());
    std::vector<std::string> expected = before;
    expected.push_back("~kw0000abcd.tmp");
    expected.push_back("~kwnotes.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(dir.Path()), expected);
  }
  EXPECT_EQ(dir.ReadBytes(std::string(config::kAlertTimeTxt)), "30\r\n");
  EXPECT_EQ(dir.ReadBytes(std::string(config::kMinutesTxt)), "5\r\n");
}

TEST(CrashSafeWrite, AWriteOverAHiddenFileLeavesAFileThatIsThere) {
  testing_support::ScratchConfigDir dir;
  dir.WriteDefaults();
  const std::string list = config::Path(config::kMinutesTxt);
  const std::string value = config::Path(config::kAlertTimeTxt);
  for (const std::string& path : {list, value}) {
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_FALSE(config::FileExists(path));
  }
  EXPECT_TRUE(config::WriteListFile(list, "5\r\n10"));
  EXPECT_TRUE(config::FileExists(list));
  EXPECT_EQ(dir.ReadBytes(std::string(config::kMinutesTxt)), "5\r\n10\r\n");
  EXPECT_TRUE(config::WriteValueFile(value, "30"));
  EXPECT_TRUE(config::FileExists(value));
  EXPECT_EQ(dir.ReadBytes(std::string(config::kAlertTimeTxt)), "30\r\n");
}

TEST(CrashSafeWrite, AWriteToALockedFileIsSkippedAndLeavesNoTemporaryFile) {
  testing_support::ScratchConfigDir dir;
  dir.WriteDefaults();
  const std::string path = config::Path(config::kMinutesTxt);
  const std::vector<std::string> before = NamesIn(dir.Path());
  const std::string old = dir.ReadBytes(std::string(config::kMinutesTxt));
  HANDLE lock = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(config::WriteValueFile(path, "5"));
  EXPECT_FALSE(config::WriteQuotedValueFile(path, "5"));
  EXPECT_FALSE(config::WriteListFile(path, "5"));
  CloseHandle(lock);
  EXPECT_EQ(dir.ReadBytes(std::string(config::kMinutesTxt)), old);
  EXPECT_EQ(NamesIn(dir.Path()), before);
}

}  // namespace
