// The operations through which the program tests, reads and writes its configuration files.
// Each opens at most one file and closes it before it returns; paths are absolute (see Path).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/Catalogue.h"
#include "config/Parse.h"

namespace config {

// True for a file that is neither hidden, nor a system file, nor a directory; read-only and
// archive files count. Anything that prevents the test gives false.
bool FileExists(const std::string& path);

// True when a directory exists at the path, which is given with its trailing backslash.
bool DirectoryExists(const std::string& path);

// How much of a configuration file a reader reads, at most; whatever lies beyond is never read,
// so that no file, however large, costs more than this in time or memory. The program's own
// files are far smaller: a value is a number, a switch or a path of at most MAX_PATH; the
// default lists are 67 and 20 bytes. A list this long holds some thousand entries, more than
// anyone picks from, and every entry of them fills the chooser's lists in a moment.
inline constexpr size_t kReadBound = 4096;

// The value of a value file (see ParseLastField) as far as the read bound; the empty string
// when it cannot be opened.
std::string ReadLastField(const std::string& path);

// The lines of a list file (see ParseListLines) that end within the read bound, and whether
// that was the whole file. A line that the bound cuts is not an entry: a list cut at the bound
// keeps only its whole lines, or one empty entry when none ends before the bound. A file that
// cannot be opened is one empty entry, and whole.
struct ListRead {
  std::vector<std::string> entries;
  bool whole = true;
};
ListRead ReadList(const std::string& path);

// The entries of ReadList, for a reader that takes what fits.
std::vector<std::string> ReadListFile(const std::string& path);

// The writers. A write that cannot be done (a missing directory, a read-only or locked file) is
// skipped without a word, and the file stays as it was; the result tells whether it happened.
// Every one of them ends what it writes with CR LF. A replacing write leaves a normal file, with
// no hidden or system attribute, so that FileExists finds it again.

// Replaces the file with the text, unchanged, and CR LF. The empty text is an empty line.
bool WriteValueFile(const std::string& path, std::string_view text);

// As WriteValueFile, with a double quote before the text and one after it.
bool WriteQuotedValueFile(const std::string& path, std::string_view text);

// Adds the text and CR LF at the end of the file, creating it when it is missing.
bool AppendValueFile(const std::string& path, std::string_view text);

// Replaces the file with a window edge in twips, in PositionText's form, and CR LF.
bool WritePositionFile(const std::string& path, int32_t edge);

// Replaces the file with a list editor's whole text, line ends and all, followed by CR LF
// unless the text already ends with one. A write that fails leaves the old list as it was.
bool WriteListFile(const std::string& path, std::string_view text);

}  // namespace config
