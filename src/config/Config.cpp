// The configuration file operations over the Windows file calls (ANSI entry points only).
#include "config/Config.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>

namespace config {
namespace {

class UniqueFile {
 public:
  explicit UniqueFile(HANDLE handle) : handle_(handle) {}
  UniqueFile(const UniqueFile&) = delete;
  UniqueFile& operator=(const UniqueFile&) = delete;
  ~UniqueFile() {
    if (Valid()) CloseHandle(handle_);
  }

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

constexpr std::string_view kLineEnd = "\r\n";

// The first bytes of a file, at most kReadBound of them, and whether they are all of it; nothing
// when it cannot be opened. Others may have it open: a reader only needs what is there now.
struct Head {
  std::string bytes;
  bool whole = true;
};

Head ReadHead(const std::string& path) {
  UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  Head head;
  if (!file.Valid()) return head;
  // One byte past the bound tells a file that ends there from one that goes on.
  char buffer[kReadBound + 1];
  DWORD total = 0;
  DWORD got = 0;
  while (total < sizeof buffer &&
         ReadFile(file.get(), buffer + total, sizeof buffer - total, &got, nullptr) && got > 0) {
    total += got;
  }
  head.whole = total <= kReadBound;
  head.bytes.assign(buffer, std::min<DWORD>(total, kReadBound));
  return head;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD wrote = 0;
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) ||
        wrote == 0) {
      return false;
    }
    bytes.remove_prefix(wrote);
  }
  return true;
}

// A read-only file is one the user meant to keep as it is. Windows refuses to open it for
// writing, but Wine leaves that to the file's permissions, which root passes; so the writers
// ask first and behave the same everywhere.
bool IsReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Opens the file for appending, creating it when missing. Opening the existing file, rather than
// creating it anew, also lets the program add to a file that someone made hidden; the
// attributes it has stay as they are.
UniqueFile OpenForAppending(const std::string& path) {
  if (IsReadOnly(path)) return UniqueFile(INVALID_HANDLE_VALUE);
  return UniqueFile(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The replacing writers never write into the file itself: a write cut off half-way by a crash
// or a power cut would leave it emptied or holding a part (an emptied "alertTime.txt" silently
// stops every alert). They write a temporary file in the same directory and then put it in the
// file's place in one step, so the file holds either its old or its new content.
//
// The temporary files are named "~kw" and eight hex digits, ".tmp": nothing the program reads
// looks like that. One left by a killed write is removed by a later write in its directory.
constexpr std::string_view kTempPrefix = "~kw";
constexpr std::string_view kTempSuffix = ".tmp";

// A temporary file this old can belong to no write still under way: a write takes milliseconds.
constexpr ULONGLONG kStaleTempAge = 5ULL * 60 * 10'000'000;  // five minutes, in 100 ns units

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

ULONGLONG AsTicks(const FILETIME& time) {
  ULARGE_INTEGER ticks;
  ticks.LowPart = time.dwLowDateTime;
  ticks.HighPart = time.dwHighDateTime;
  return ticks.QuadPart;
}

// Removes the temporary files that killed writes left in the directory.
void SweepStaleTemps(const std::string& dir) {
  const std::string pattern =
      dir + std::string(kTempPrefix) + "????????" + std::string(kTempSuffix);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    const ULONGLONG written = AsTicks(found.ftLastWriteTime);
    if (written > AsTicks(now) || AsTicks(now) - written < kStaleTempAge) continue;
    DeleteFileA((dir + found.cFileName).c_str());
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

// Eight hex digits that differ between processes and between calls.
std::string TempTag() {
  static unsigned counter = 0;
  LARGE_INTEGER ticks{};
  QueryPerformanceCounter(&ticks);
  uint64_t x = (uint64_t{GetCurrentProcessId()} << 32) ^ static_cast<uint64_t>(ticks.QuadPart) ^
               (uint64_t{++counter} * 0x9E3779B97F4A7C15ULL);
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 29;
  char tag[9];
  static constexpr char kHex[] = "0123456789abcdef";
  for (int i = 7; i >= 0; --i, x >>= 4) tag[i] = kHex[x & 0xF];
  tag[8] = '\0';
  return tag;
}

// The one replacing write: the bytes, flushed to the disk, go to a fresh temporary file beside
// the target, which then takes the target's place in one step. Whatever stops it on the way
// leaves the old file exactly as it was; a read-only target is not touched at all.
//
// The new file is a normal one, whatever the old one was. A hidden or system file reads as
// missing, so one that kept its attribute would be written again at every check and still never
// be read; as a normal file it is found the next time.
bool ReplaceWith(const std::string& path, std::string_view bytes) {
  if (IsReadOnly(path)) return false;
  const std::string dir = DirectoryOf(path);
  SweepStaleTemps(dir);
  std::string temp;
  HANDLE raw = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 8 && raw == INVALID_HANDLE_VALUE; ++attempt) {
    temp = dir + std::string(kTempPrefix) + TempTag() + std::string(kTempSuffix);
    raw = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                      nullptr);
    const DWORD error = GetLastError();
    if (raw == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS &&
        error != ERROR_ALREADY_EXISTS) {
      return false;
    }
  }
  if (raw == INVALID_HANDLE_VALUE) return false;
  bool written = false;
  {
    UniqueFile file(raw);
    written = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
  }
  // A locked target cannot be replaced either.
  if (!written || !MoveFileExA(temp.c_str(), path.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temp.c_str());
    return false;
  }
  return true;
}

std::string Line(std::string_view text) {
  std::string out(text);
  out += kLineEnd;
  return out;
}

}  // namespace

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  constexpr DWORD kNotNormal =
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
  return (attributes & kNotNormal) == 0;
}

bool DirectoryExists(const std::string& path) {
  // The trailing backslash goes, except after a drive ("C:\"), so that the test does not lean
  // on how the file system treats it.
  std::string trimmed = path;
  while (trimmed.size() > 3 && trimmed.back() == '\\') trimmed.pop_back();
  const DWORD attributes = GetFileAttributesA(trimmed.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string ReadLastField(const std::string& path) { return ParseLastField(ReadHead(path).bytes); }

ListRead ReadList(const std::string& path) {
  Head head = ReadHead(path);
  if (!head.whole) {
    // The bound fell inside a line: what of it was read is not the line the file holds.
    const size_t lastEnd = head.bytes.find_last_of("\r\n");
    head.bytes.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
  }
  return {ParseListLines(head.bytes), head.whole};
}

std::vector<std::string> ReadListFile(const std::string& path) { return ReadList(path).entries; }

bool WriteValueFile(const std::string& path, std::string_view text) {
  return ReplaceWith(path, Line(text));
}

bool WriteQuotedValueFile(const std::string& path, std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return ReplaceWith(path, Line(quoted));
}

bool AppendValueFile(const std::string& path, std::string_view text) {
  UniqueFile file = OpenForAppending(path);
  if (!file.Valid()) return false;
  LARGE_INTEGER zero{};
  if (!SetFilePointerEx(file.get(), zero, nullptr, FILE_END)) return false;
  return WriteAll(file.get(), Line(text));
}

bool WritePositionFile(const std::string& path, int32_t edge) {
  return ReplaceWith(path, Line(PositionText(edge)));
}

bool WriteListFile(const std::string& path, std::string_view text) {
  // The editors fill their box with every line followed by CR LF, so a box that already ends in
  // one gets no other: an opening and a save without an edit leave the list as it was, instead
  // of one empty entry longer each time. A save that fails leaves the old list in place, for
  // the editor to say so.
  std::string bytes(text);
  if (!bytes.ends_with(kLineEnd)) bytes += kLineEnd;
  return ReplaceWith(path, bytes);
}

}  // namespace config
