// Tests of the configuration file operations against real files in a scratch configuration
// directory under the temporary folder, checked byte for byte.
#include "config/Config.h"

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ReaderCases.h"
#include "support/Files.h"

namespace {

using config_test::kLastFieldCases;
using config_test::kListCases;
using namespace std::string_literals;

// Raw file access that does not go through the code under test.
void PutBytes(const std::string& path, std::string_view bytes) {
  // CREATE_ALWAYS empties a file that is already there, but Windows refuses it over a read-only
  // file, and over a hidden or system one when those flags are not passed. A test that sets such
  // attributes must therefore set FILE_ATTRIBUTE_NORMAL again before it calls this on the same
  // path.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  // A fatal assertion in a helper ends the helper only: the failure is recorded and the calling
  // test runs on.
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD wrote = 0;
  const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
  // Closed before the result is checked, as a failed assertion returns at once. The file was
  // opened with no sharing, so an open handle would lock out the code under test.
  CloseHandle(file);
  ASSERT_TRUE(ok && wrote == bytes.size()) << path;
}

// The file's bytes, or nullopt when it cannot be opened.
std::optional<std::string> BytesOf(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  // A missing file gives nullopt and an empty one gives "", so a comparison with expected bytes
  // also fails when the file is not there.
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[512];
  // ReadFile reports the end of the file as a success with zero bytes, so the loop has to test the
  // count as well as the result.
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

using testing_support::RemoveTree;

// A fresh configuration directory with its two subdirectories, which Dir() points at for the
// length of one test.
class ConfigFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH + 1];
    // The length returned leaves out the ending NUL. For a buffer that is too small it is the size
    // needed instead, which the second assertion below catches.
    const DWORD length = GetTempPathA(sizeof temp, temp);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, sizeof temp);
    // Static, because gtest makes a new fixture object for each test. The process id keeps apart
    // runs at the same time, and the serial keeps apart the tests of one run.
    static int serial = 0;
    root_ = std::string(temp, length) + "keldmark-config-" + std::to_string(GetCurrentProcessId()) +
            "-" + std::to_string(++serial) + "\\";
    // CreateDirectoryA fails on a directory that already exists, so files left from an earlier run
    // can never mix with those of this test.
    ASSERT_TRUE(CreateDirectoryA(root_.c_str(), nullptr)) << root_;
    ASSERT_TRUE(CreateDirectoryA((root_ + "Colors").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((root_ + "Positions").c_str(), nullptr));
    // From here on config::Path() gives paths under root_. Tests must call it in their bodies,
    // after this has run.
    config::SetDirForTesting(root_);
  }

  void TearDown() override {
    // An empty string brings back kProductDir. The setting outlives the fixture, so without this
    // the next test would start with a directory that has been removed.
    config::SetDirForTesting("");
    RemoveTree(root_);
  }

  void SetAttributes(const std::string& path, DWORD attributes) {
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), attributes)) << path;
    // Make sure the file system really keeps them, or the test would prove nothing.
    const DWORD kept = attributes & ~DWORD{FILE_ATTRIBUTE_NORMAL};
    // FILE_ATTRIBUTE_NORMAL is masked out because Windows reports it only when no other attribute
    // is set. Read-only with archive, 0x01 | 0x20, must come back with both bits of 0x21, and
    // further bits do not matter.
    ASSERT_EQ(GetFileAttributesA(path.c_str()) & kept, kept) << path;
  }

  // Ends in a backslash, so names are appended to it directly.
  std::string root_;
};

TEST_F(ConfigFiles, ReadLastFieldReadsTheValueOfEachFile) {
  const std::string path = config::Path(config::kAlertTimeTxt);
  for (const auto& c : kLastFieldCases) {
    SCOPED_TRACE(c.label);
    // Each case overwrites the same file, which works because PutBytes leaves nothing of the
    // earlier content.
    PutBytes(path, c.bytes);
    EXPECT_EQ(config::ReadLastField(path), c.value);
  }
}

TEST_F(ConfigFiles, ReadListFileReadsEveryLineOfEachFile) {
  const std::string path = config::Path(config::kMinutesTxt);
  for (const auto& c : kListCases) {
    SCOPED_TRACE(c.label);
    PutBytes(path, c.bytes);
    EXPECT_EQ(config::ReadListFile(path), c.entries);
  }
}

// Files of any size: a reader takes the first kReadBound bytes and never looks past them. A list
// keeps the lines that end within them and says that it is not whole; a line the bound cuts in
// two is no entry.
TEST_F(ConfigFiles, AReaderReadsNoFurtherThanTheBound) {
  constexpr size_t kBound = config::kReadBound;
  // Numbers from 0 to 99 over and over, one on each line, until the text is at least twice the
  // bound. The bound then falls well inside it.
  const std::string lines = [] {
    std::string text;
    for (int i = 0; text.size() < 2 * kBound; ++i) text += std::to_string(i % 100) + "\r\n";
    return text;
  }();
  // The search starts at kBound - 2, the last place where both CR and LF still fit. With a bound
  // of 10 and "0\r\n1\r\n2\r\n3\r\n", it finds the CR at 7 and gives 9, so the cut line is the
  // single byte "3". The "many lines" case relies on the bound falling after a digit and before
  // the CR of that line.
  const size_t lastEnd = lines.rfind("\r\n", kBound - 2) + 2;  // the last line end in the bound
  // The expected entries come from the parser itself, so this case checks where the reader stops
  // and not how lines are split.
  const std::vector<std::string> linesInBound =
      config::ParseListLines(std::string_view(lines).substr(0, lastEnd));
  // The value is what ReadLastField gives, the entries and the flag are what ReadList gives, and
  // the two readers treat a cut line differently. For kBound sevens and a line end, the last field
  // is all the sevens, while the list is one empty entry because no line ends within the bound.
  struct Case {
    std::string label, bytes, value;
    std::vector<std::string> entries;
    bool whole;
  } cases[] = {
      {"exactly the bound",
       std::string(kBound - 2, '7') + "\r\n",
       std::string(kBound - 2, '7'),
       {std::string(kBound - 2, '7')},
       true},
      // The bound falls between the CR and the LF, and the CR ends the line all the same.
      {"the line end across the bound",
       std::string(kBound - 1, '7') + "\r\n",
       std::string(kBound - 1, '7'),
       {std::string(kBound - 1, '7')},
       false},
      {"one line past the bound",
       std::string(kBound, '7') + "\r\n",
       std::string(kBound, '7'),
       {""},
       false},
      {"one line of 1 MB", std::string(1 << 20, '7'), std::string(kBound, '7'), {""}, false},
      {"many lines past the bound", lines, std::string(lines, lastEnd, kBound - lastEnd),
       linesInBound, false},
      {"a value past the bound is not read",
       "20\r\n" + std::string(1 << 20, ' ') + "\r\n30\r\n",
       "",
       {"20"},
       false},
      {"LF lines past the bound", std::string(1 << 20, '\n'), "",
       std::vector<std::string>(kBound, ""), false},
  };
  const std::string path = config::Path(config::kMinutesTxt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PutBytes(path, c.bytes);
    EXPECT_EQ(config::ReadLastField(path), c.value);
    const config::ListRead list = config::ReadList(path);
    EXPECT_EQ(list.entries, c.entries);
    // The flag is about the file and not the entries: with the line end across the bound the one
    // entry is complete, yet a byte was left unread and the list is not whole.
    EXPECT_EQ(list.whole, c.whole);
  }
  // The counterpart of the cases above: these files must all be reported as whole, so a reader
  // that always answered false would fail here.
  for (const auto& c : kListCases) {
    SCOPED_TRACE(c.label);
    PutBytes(path, c.bytes);
    EXPECT_TRUE(config::ReadList(path).whole);
  }
}

// A sparse file of 3 GB, made by moving its end: nothing is written, and it holds only NULs. Read
// whole it would not even fit in memory.
TEST_F(ConfigFiles, A3GbFileReadsAsItsFirstBytes) {
  const std::string path = config::Path(config::kVerifyCfg);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  LARGE_INTEGER size;
  // 3 GB is 3221225472, more than a signed 32-bit number holds, so the shift is done on a 64-bit
  // value.
  size.QuadPart = 3LL << 30;
  // Moving the pointer does not change the file. SetEndOfFile is what makes it as long as the
  // pointer says, and it can fail, for instance on a full disk.
  const bool made = SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  CloseHandle(file);
  ASSERT_TRUE(made);
  // A NUL is neither trimmed nor taken as a line end, so the last field is as long as the bound.
  EXPECT_EQ(config::ReadLastField(path), std::string(config::kReadBound, '\0'));
  const config::ListRead list = config::ReadList(path);
  EXPECT_EQ(list.entries, std::vector<std::string>{""});
  EXPECT_FALSE(list.whole);
  // Deleted at once so that the 3 GB are given back before the other tests run. The checks above
  // are not fatal, so this line is reached even when they fail.
  DeleteFileA(path.c_str());
}

TEST_F(ConfigFiles, AFileThatCannotBeOpenedReadsEmpty) {
  // In order: a missing file in a directory that exists, a file in a missing directory, a
  // directory in place of a file, and an empty path.
  for (const std::string& path : {config::Path(config::kSoundTxt), root_ + "Missing\\Sound.txt",
                                  root_ + "Colors", std::string()}) {
    SCOPED_TRACE("path <" + path + ">");
    EXPECT_EQ(config::ReadLastField(path), "");
    // The list is one empty entry and not an empty vector.
    EXPECT_EQ(config::ReadListFile(path), std::vector<std::string>{""});
  }
}

TEST_F(ConfigFiles, ReplacingWritersLeaveExactlyTheirBytes) {
  struct WriterCase {
    const char* label;
    std::function<bool(const std::string&)> write;
    std::string_view bytes;
  };
  // A position has a space after it, and one before it unless a minus sign stands there: 0 gives "
  // 0 ". A list gets CR LF only when its text does not already end in that pair, so "10\r\n15" and
  // "10\r\n15\r\n" leave the same bytes, while a lone CR or LF does not count as an end.
  const WriterCase cases[] = {
      {"value", [](auto& p) { return config::WriteValueFile(p, "1"); }, "1\r\n"},
      {"empty value is an empty line", [](auto& p) { return config::WriteValueFile(p, ""); },
       "\r\n"},
      {"value is not trimmed", [](auto& p) { return config::WriteValueFile(p, " 20 "); },
       " 20 \r\n"},
      {"line ends inside a value stay", [](auto& p) { return config::WriteValueFile(p, "a\r\nb"); },
       "a\r\nb\r\n"},
      {"quoted colour", [](auto& p) { return config::WriteQuotedValueFile(p, "12632256"); },
       "\x22\x31\x32\x36\x33\x32\x32\x35\x36\x22\x0D\x0A"},
      {"quote inside a quoted value",
       [](auto& p) { return config::WriteQuotedValueFile(p, "a\"b"); }, "\"a\"b\"\r\n"},
      {"quoted empty value", [](auto& p) { return config::WriteQuotedValueFile(p, ""); },
       "\"\"\r\n"},
      {"left edge", [](auto& p) { return config::WritePositionFile(p, 13110); },
       "\x20\x31\x33\x31\x31\x30\x20\x0D\x0A"},
      {"negative edge", [](auto& p) { return config::WritePositionFile(p, -150); },
       "\x2D\x31\x35\x30\x20\x0D\x0A"},
      {"zero edge", [](auto& p) { return config::WritePositionFile(p, 0); }, " 0 \r\n"},
      {"list", [](auto& p) { return config::WriteListFile(p, "10\r\n15"); }, "10\r\n15\r\n"},
      {"list text ending in a line end gets no other",
       [](auto& p) { return config::WriteListFile(p, "10\r\n15\r\n"); }, "10\r\n15\r\n"},
      {"list text ending in an empty entry keeps it",
       [](auto& p) { return config::WriteListFile(p, "10\r\n\r\n"); }, "10\r\n\r\n"},
      {"list text ending in a lone CR",
       [](auto& p) { return config::WriteListFile(p, "10\r\n15\r"); }, "10\r\n15\r\r\n"},
      {"list text ending in a lone LF", [](auto& p) { return config::WriteListFile(p, "10\n"); },
       "10\n\r\n"},
      {"empty list text", [](auto& p) { return config::WriteListFile(p, ""); }, "\r\n"},
      {"list text of one line end", [](auto& p) { return config::WriteListFile(p, "\r\n"); },
       "\r\n"},
  };
  const std::string path = config::Path(config::kASecondsTxt);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    for (const bool existed : {false, true}) {
      SCOPED_TRACE(existed ? "over a longer file" : "into a missing file");
      DeleteFileA(path.c_str());
      // The old content is longer than any expected result, so a writer that overwrote without
      // cutting the file short would leave a tail and fail.
      if (existed) PutBytes(path, "an older and much longer content\r\nsecond line\r\n");
      EXPECT_TRUE(c.write(path));
      EXPECT_EQ(BytesOf(path), c.bytes);
    }
  }
}

TEST_F(ConfigFiles, AppendValueFileAddsALineAfterWhatIsThere) {
  // No value in the second field means that there is no file at all, which is not the same as an
  // empty file.
  struct AppendCase {
    const char* label;
    std::optional<std::string_view> before;
    std::string_view bytes;
  };
  // The line end is added after the value and never before it. A file holding "x" therefore
  // becomes "x1\r\n", one joined line and not two.
  const AppendCase cases[] = {
      {"missing file is created", std::nullopt, "1\r\n"},
      {"after an off switch", "\r\n", "\r\n1\r\n"},
      {"after a line without its end", "x", "x1\r\n"},
  };
  const std::string path = config::Path(config::kSoundCfg);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Without this the next append would land after the bytes of the case before.
    DeleteFileA(path.c_str());
    if (c.before) PutBytes(path, *c.before);
    EXPECT_TRUE(config::AppendValueFile(path, "1"));
    EXPECT_EQ(BytesOf(path), c.bytes);
  }
}

// Builds every default file the way the whole directory is built, into an empty directory.
void WriteDefaultsAsWhenBuilding() {
  for (const config::DefaultFile& file : config::ConfigDefaults) {
    const std::string path = config::Path(file.name);
    // In an empty directory both branches leave the same bytes. They differ only over an existing
    // file, where appending keeps the old lines above the default.
    if (file.appendsWhenBuilding) {
      config::AppendValueFile(path, file.Text());
    } else {
      // Text() lacks the last line end and the writer adds it, so the file ends up equal to
      // Bytes().
      config::WriteValueFile(path, file.Text());
    }
  }
}

TEST_F(ConfigFiles, DefaultsLandOnDiskAsTheirExactBytes) {
  WriteDefaultsAsWhenBuilding();
  for (const config::DefaultFile& file : config::ConfigDefaults) {
    SCOPED_TRACE(file.name);
    EXPECT_EQ(BytesOf(config::Path(file.name)), file.Bytes());
  }
}

TEST_F(ConfigFiles, DefaultsReadBackAsTheirValues) {
  WriteDefaultsAsWhenBuilding();
  auto value = [](std::string_view name) { return config::ReadLastField(config::Path(name)); };

  for (std::string_view font : {config::kTimeFontTxt, config::kTimeNFontTxt}) {
    SCOPED_TRACE(font);
    // The file holds the triple in quotes, which keep its commas from splitting it and are
    // themselves dropped by the reader.
    EXPECT_EQ(value(font), "0,0,0");
    EXPECT_EQ(config::ColorFromText(value(font)), 0);
  }
  for (std::string_view back : {config::kTimeBackTxt, config::kTimeNBackTxt}) {
    SCOPED_TRACE(back);
    // The file holds the decimal number 12632256, which is 0xC0C0C0.
    EXPECT_EQ(config::ColorFromText(value(back)), 0x00C0C0C0);
  }
  for (std::string_view edge :
       {config::kTimerLTxt, config::kTimerTTxt, config::kBalloonLTxt, config::kBalloonTTxt}) {
    SCOPED_TRACE(edge);
    // The defaults are written as plain values, without the spaces WritePositionFile puts round a
    // number, and ParsePosition must take both forms.
    EXPECT_EQ(config::ParsePosition(value(edge)), 1000);
  }
  for (std::string_view on :
       {config::kSoundCfg, config::kBalloonCfg, config::kOntopCfg, config::kVerifyCfg}) {
    SCOPED_TRACE(on);
    EXPECT_EQ(value(on), "1");
  }
  EXPECT_EQ(value(config::kAColorsCfg), "On");
  EXPECT_EQ(value(config::kSoundTxt), config::DefaultSoundFile);
  EXPECT_EQ(value(config::kAlertTimeTxt), "20");
  EXPECT_EQ(config::ReadListFile(config::Path(config::kMinutesTxt)),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                      "13", "14", "15", "21", "30", "45", "60"}));
  EXPECT_EQ(config::ReadListFile(config::Path(config::kASecondsTxt)),
            (std::vector<std::string>{"10", "15", "20", "30", "40"}));
}

TEST_F(ConfigFiles, BuildingOverAnOtherSoundPathReadsAsTheDefault) {
  const std::string path = config::Path(config::kSoundTxt);
  PutBytes(path, "C:\\Sounds\\chime.wav\r\n");
  WriteDefaultsAsWhenBuilding();
  // The sound file is one of those appended to, so the old path stays as the first line. The
  // reader takes the last line, and that makes the default win.
  EXPECT_EQ(BytesOf(path), "C:\\Sounds\\chime.wav\r\nC:\\WINDOWS\\Media\\notify.wav\r\n"s);
  EXPECT_EQ(config::ReadLastField(path), config::DefaultSoundFile);
}

TEST_F(ConfigFiles, ASoundPathWithACommaReadsBackAsItsLastPart) {
  const std::string path = config::Path(config::kSoundTxt);
  config::WriteValueFile(path, "C:\\Sounds\\a,b.wav");
  // An unquoted comma separates fields, and the reader keeps what follows the last one.
  EXPECT_EQ(config::ReadLastField(path), "b.wav");
}

TEST_F(ConfigFiles, AColourTripleConvertsOnlyWhenQuoted) {
  const std::string path = config::Path(config::kTimeBackTxt);

  config::WriteQuotedValueFile(path, "255,0,255");
  EXPECT_EQ(config::ReadLastField(path), "255,0,255");
  // The commas are dropped and the digits joined: 255,0,255 becomes 2550255. It is not combined
  // from red, green and blue parts.
  EXPECT_EQ(config::ColorFromText(config::ReadLastField(path)), 2550255);

  config::WriteValueFile(path, "255,0,255");
  EXPECT_EQ(config::ReadLastField(path), "255");
  // Without quotes the commas split the line, so only the last 255 reaches the conversion.
  EXPECT_EQ(config::ColorFromText(config::ReadLastField(path)), 255);
}

TEST_F(ConfigFiles, AWindowEdgeReadsBackAsTheSameNumber) {
  const std::string path = config::Path(config::kTimerLTxt);
  for (const int32_t edge : {13110, -150, 0}) {
    SCOPED_TRACE(edge);
    config::WritePositionFile(path, edge);
    EXPECT_EQ(config::ParsePosition(config::ReadLastField(path)), edge);
  }
  // An empty position file keeps the design position.
  PutBytes(path, "\r\n");
  // nullopt and not 0, because 0 is a real edge, as the loop above shows.
  EXPECT_EQ(config::ParsePosition(config::ReadLastField(path)), std::nullopt);
}

// The list editors fill their box with every entry and CR LF: saved as it stands, the box reads
// back as the same entries, with no empty one added at the end.
TEST_F(ConfigFiles, AListSavedWithAFinalLineEndReadsBackTheSameEntries) {
  const std::string path = config::Path(config::kMinutesTxt);
  config::WriteListFile(path, "5\r\n10\r\n");
  EXPECT_EQ(config::ReadListFile(path), (std::vector<std::string>{"5", "10"}));
}

// Every writer, for the tests of writes that cannot be done.
const std::function<bool(const std::string&)> kEveryWriter[] = {
    [](const std::string& p) { return config::WriteValueFile(p, "1"); },
    [](const std::string& p) { return config::WriteQuotedValueFile(p, "1"); },
    [](const std::string& p) { return config::AppendValueFile(p, "1"); },
    [](const std::string& p) { return config::WritePositionFile(p, 1); },
    [](const std::string& p) { return config::WriteListFile(p, "1"); },
};

TEST_F(ConfigFiles, AWriteIntoAMissingDirectoryIsSkipped) {
  // As when Colors exists but Positions does not: nothing creates it.
  ASSERT_TRUE(RemoveDirectoryA((root_ + "Positions").c_str()));
  const std::string path = config::Path(config::kTimerLTxt);
  for (size_t i = 0; i < std::size(kEveryWriter); ++i) {
    SCOPED_TRACE("writer " + std::to_string(i));
    EXPECT_FALSE(kEveryWriter[i](path));
    // Checked after each writer, so that a directory made by one of them is noticed at that writer
    // and not at a later one.
    EXPECT_FALSE(config::DirectoryExists(config::Path(config::kPositionsDir)));
    EXPECT_FALSE(config::FileExists(path));
  }
}

TEST_F(ConfigFiles, AWriteToAReadOnlyFileIsSkipped) {
  const std::string path = config::Path(config::kAlertTimeTxt);
  PutBytes(path, "30\r\n");
  SetAttributes(path, FILE_ATTRIBUTE_READONLY);
  for (size_t i = 0; i < std::size(kEveryWriter); ++i) {
    SCOPED_TRACE("writer " + std::to_string(i));
    EXPECT_FALSE(kEveryWriter[i](path));
    // The file is not put back between writers, so each must leave it alone for the next check to
    // hold.
    EXPECT_EQ(BytesOf(path), "30\r\n"s);
  }
  // Windows does not delete a read-only file, so the attribute comes off before TearDown removes
  // the tree.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A hidden or system file reads as missing. Each replacing write puts a normal file in its
// place, which then reads as there; one that kept the attribute would be missing for ever.
TEST_F(ConfigFiles, AReplacingWriteOfAHiddenOrSystemFileLeavesANormalFile) {
  // AppendValueFile is left out, as it adds to a file and does not replace it.
  const std::function<bool(const std::string&)> replacingWriters[] = {
      [](const std::string& p) { return config::WriteValueFile(p, "1"); },
      [](const std::string& p) { return config::WriteQuotedValueFile(p, "1"); },
      [](const std::string& p) { return config::WritePositionFile(p, 1); },
      [](const std::string& p) { return config::WriteListFile(p, "1"); },
  };
  // Matched to replacingWriters by index, so the two arrays must keep the same order and length.
  const std::string_view expected[] = {"1\r\n", "\"1\"\r\n", " 1 \r\n", "1\r\n"};
  const DWORD attributeCases[] = {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM,
                                  FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
                                  FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE};
  const std::string path = config::Path(config::kOntopCfg);
  for (const DWORD attributes : attributeCases) {
    for (size_t i = 0; i < std::size(replacingWriters); ++i) {
      SCOPED_TRACE("attributes " + std::to_string(attributes) + ", writer " + std::to_string(i));
      // PutBytes could not open a file still hidden or system after a failed round. On the first
      // pass there is no file yet, so this call fails and its result is not looked at.
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      PutBytes(path, "old\r\n");
      SetAttributes(path, attributes);
      ASSERT_FALSE(config::FileExists(path));
      EXPECT_TRUE(replacingWriters[i](path));
      EXPECT_EQ(BytesOf(path), expected[i]);
      // The archive bit is left out of the mask because Windows sets it by itself on files that
      // are written.
      EXPECT_EQ(GetFileAttributesA(path.c_str()) &
                    (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY),
                0u);
      EXPECT_TRUE(config::FileExists(path));
    }
  }
  // Read-only still means "leave it": a hidden read-only file is neither written nor changed.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  PutBytes(path, "old\r\n");
  SetAttributes(path, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
  for (size_t i = 0; i < std::size(replacingWriters); ++i) {
    SCOPED_TRACE("read-only, writer " + std::to_string(i));
    // The read-only attribute decides even when the file is hidden too, and the refused write must
    // not clear the hidden attribute on its way.
    EXPECT_FALSE(replacingWriters[i](path));
    EXPECT_EQ(BytesOf(path), "old\r\n"s);
    EXPECT_EQ(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_HIDDEN,
              DWORD{FILE_ATTRIBUTE_HIDDEN});
  }
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A write that stops before the new content is in place, here because the temporary file beside
// the target cannot be made (its name is longer than the target's, and the folder is deep enough
// for that to pass the longest path a program may use), leaves the old file exactly as it was.
TEST_F(ConfigFiles, AWriteThatCannotBeMadeLeavesTheOldFileAsItWas) {
  const std::string name(config::kMinutesTxt);
  // The longest path is MAX_PATH less its ending NUL.
  const size_t padding = MAX_PATH - 1 - root_.size() - 1 - name.size();
  // One path component may have at most 255 characters. A root too long for the sum would wrap the
  // unsigned result to a huge number, which fails here as well.
  ASSERT_LT(padding, 255u);
  const std::string deep = root_ + std::string(padding, 'd') + "\\";
  const std::string path = deep + name;
  // The target just fits at 259 characters. A temporary name such as ~kw0000beef.tmp has 15
  // characters against 11, so beside the target it would need 263.
  ASSERT_EQ(path.size(), size_t{MAX_PATH - 1});
  // CreateDirectoryA has a lower limit than CreateFileA, as it keeps room for an 8.3 name. The
  // directory comes to 248 characters with its backslash, and a shorter file name would push it
  // higher.
  ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr)) << deep;
  PutBytes(path, "1\r\n2\r\n");
  ASSERT_TRUE(config::FileExists(path));
  EXPECT_FALSE(config::WriteListFile(path, "5"));
  EXPECT_EQ(BytesOf(path), "1\r\n2\r\n"s);
  // A second writer on the same path shows that the first failure left nothing behind that changes
  // the outcome.
  EXPECT_FALSE(config::WriteValueFile(path, "5"));
  EXPECT_EQ(BytesOf(path), "1\r\n2\r\n"s);
}

TEST_F(ConfigFiles, FileExistsOnlyForAFileThatIsNeitherHiddenNorSystem) {
  struct AttributeCase {
    const char* label;
    DWORD attributes;
    bool exists;
  };
  // Only the hidden and system bits make a file count as missing. Read-only on its own does not,
  // though the writers refuse such a file.
  const AttributeCase cases[] = {
      {"normal", FILE_ATTRIBUTE_NORMAL, true},
      {"read-only", FILE_ATTRIBUTE_READONLY, true},
      {"archive", FILE_ATTRIBUTE_ARCHIVE, true},
      {"read-only archive", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE, true},
      {"hidden", FILE_ATTRIBUTE_HIDDEN, false},
      {"system", FILE_ATTRIBUTE_SYSTEM, false},
      {"hidden read-only", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false},
  };
  const std::string path = config::Path(config::kVerifyCfg);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PutBytes(path, "1\r\n");
    SetAttributes(path, c.attributes);
    EXPECT_EQ(config::FileExists(path), c.exists);
    // The attributes must be cleared first, as DeleteFileA refuses a read-only file and the next
    // PutBytes would refuse a hidden one.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path.c_str());
  }

  // The loop above deleted its file after the last case, so the first path here stands for a
  // missing file. The others are a directory without and with its backslash, a file in a missing
  // directory, and an empty path.
  for (const std::string& other :
       {config::Path(config::kVerifyCfg), root_ + "Colors", root_ + "Colors\\",
        root_ + "Missing\\verify.cfg", std::string()}) {
    SCOPED_TRACE("path <" + other + ">");
    EXPECT_FALSE(config::FileExists(other));
  }
}

TEST_F(ConfigFiles, DirectoryExistsForADirectoryGivenWithItsBackslash) {
  // The file has to exist for the case below that adds a backslash to its path: a name that is
  // there but is no directory must still give false.
  PutBytes(config::Path(config::kVerifyCfg), "1\r\n");
  struct DirectoryCase {
    std::string path;
    bool exists;
  };
  const DirectoryCase cases[] = {
      {config::Dir(), true},
      {config::Path(config::kColorsDir), true},
      {config::Path(config::kPositionsDir), true},
      {root_ + "Missing\\", false},
      {config::Path(config::kVerifyCfg) + "\\", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("path <" + c.path + ">");
    EXPECT_EQ(config::DirectoryExists(c.path), c.exists);
  }
}

}  // namespace
