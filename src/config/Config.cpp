// The configuration file operations over the Windows file calls (ANSI entry points only).
#include "config/Config.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace config {
namespace {

class UniqueFile {
 public:
  explicit UniqueFile(HANDLE handle) : handle_(handle) {}
  UniqueFile(const UniqueFile&) = delete;
  UniqueFile& operator=(const UniqueFile&) = delete;
  ~UniqueFile() {
    if (valid()) CloseHandle(handle_);
  }

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

constexpr std::string_view kLineEnd = "\r\n";

// The whole file, or nothing when it cannot be opened. Others may have it open: a reader only
// needs what is there now.
std::string readAll(const std::string& path) {
  UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  std::string bytes;
  if (!file.valid()) return bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
    bytes.append(buffer, got);
  }
  return bytes;
}

bool writeAll(HANDLE file, std::string_view bytes) {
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
bool isReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Opens the file for writing, creating it when missing. Opening the existing file, rather than
// creating it anew, also lets the program write over a file that someone made hidden; the
// attributes it has stay as they are.
UniqueFile openForWriting(const std::string& path) {
  if (isReadOnly(path)) return UniqueFile(INVALID_HANDLE_VALUE);
  return UniqueFile(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool replaceWith(const std::string& path, std::string_view bytes) {
  UniqueFile file = openForWriting(path);
  if (!file.valid() || !SetEndOfFile(file.get())) return false;
  return writeAll(file.get(), bytes);
}

std::string line(std::string_view text) {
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

std::string ReadLastField(const std::string& path) { return ParseLastField(readAll(path)); }

std::vector<std::string> ReadListFile(const std::string& path) {
  return ParseListLines(readAll(path));
}

bool WriteValueFile(const std::string& path, std::string_view text) {
  return replaceWith(path, line(text));
}

bool WriteQuotedValueFile(const std::string& path, std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return replaceWith(path, line(quoted));
}

bool AppendValueFile(const std::string& path, std::string_view text) {
  UniqueFile file = openForWriting(path);
  if (!file.valid()) return false;
  LARGE_INTEGER zero{};
  if (!SetFilePointerEx(file.get(), zero, nullptr, FILE_END)) return false;
  return writeAll(file.get(), line(text));
}

bool WritePositionFile(const std::string& path, int32_t edge) {
  return replaceWith(path, line(PositionText(edge)));
}

bool WriteListFile(const std::string& path, std::string_view text) {
  // The list editors delete first; a file that cannot be deleted cannot be written either.
  if (isReadOnly(path)) return false;
  DeleteFileA(path.c_str());
  return replaceWith(path, line(text));
}

}  // namespace config
