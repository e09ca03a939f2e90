// Bad input: each configuration file in turn holds something broken. Every run must start, count,
// stay responsive, end cleanly at Exit and change no other file.
#include <cctype>
#include <cstdio>
#include <tuple>

#include "e2e/Harness.h"

namespace e2e {
namespace {

// A kind of broken content. The large ones are made only when their case lays them out: one line
// of that many digits, or a sparse file of that many NUL bytes, whose end is moved and nothing
// written, so that 3 GB cost no disk and no time.
struct Bad {
  const char* name;
  std::string bytes;
  enum class Made { kAsIs, kOneLine, kEmptyLines, kSparse } made = Made::kAsIs;
  long long size = 0;
  // Holds the line 15 in another form than the program writes: a time-frame list of these
  // bytes still offers 15.
  bool offers15 = false;
};

constexpr long long kMB = 1024 * 1024;

std::vector<Bad> BadContents() {
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i * 7);
  binary += std::string("\0\0\r\n\0x", 6);
  return {
      {"0 bytes", ""},
      {"a 5 MB line", "", Bad::Made::kOneLine, 5 * kMB},
      {"binary with NULs", binary},
      {"only double quotes", "\"\"\"\"\"\"\"\r\n"},
      {"CR-only line ends", "10\r15\r20\r", Bad::Made::kAsIs, 0, true},
      {"a UTF-8 byte-order mark",
       "\xEF\xBB\xBF"
       "15\r\n20\r\n",
       Bad::Made::kAsIs, 0, true},
      {"far off screen", "99999999\r\n"},
      {"far off screen, negative", "-99999999\r\n"},
      {"too many hex digits", "&HFFFFFFFFF\r\n"},
      {"letters", "abc\r\n"},
      {"one line of 1 MB", "", Bad::Made::kOneLine, kMB},
      {"one line of 50 MB", "", Bad::Made::kOneLine, 50 * kMB},
      {"3 GB sparse", "", Bad::Made::kSparse, 3 * 1024 * kMB},
      // The most entries a list can have, for the list files.
      {"1,000,000 empty lines", "", Bad::Made::kEmptyLines, 1000 * 1000},
      {"LF-only line ends", "10\n15\n20\n", Bad::Made::kAsIs, 0, true},
      // In the middle of the file and of its last value.
      {"a NUL in the middle",
       std::string("15\r\n2\0"
                   "5\r\n",
                   8),
       Bad::Made::kAsIs, 0, true},
  };
}

void LayOut(const std::string& path, const Bad& bad) {
  if (bad.made == Bad::Made::kAsIs) return WriteBytes(path, bad.bytes);
  if (bad.made == Bad::Made::kOneLine) {
    return WriteBytes(path, std::string(static_cast<size_t>(bad.size) - 2, '7') + "\r\n");
  }
  if (bad.made == Bad::Made::kEmptyLines) {
    // Ended by a lone CR each, which every reader of the program has always taken for a line end.
    return WriteBytes(path, std::string(static_cast<size_t>(bad.size), '\r'));
  }
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
  LARGE_INTEGER end;
  end.QuadPart = bad.size;
  const bool moved = SetFilePointerEx(h, end, nullptr, FILE_BEGIN) && SetEndOfFile(h);
  CloseHandle(h);
  ASSERT_TRUE(moved) << path;
}

// The first entry of a list, picked with the mouse; with nothing picked yet the list opens at its
// top, where the first entry shows.
void PickFirstWithMouse(HWND combo) {
  RECT box;
  GetWindowRect(combo, &box);
  LeftClick({box.right - GetSystemMetrics(SM_CXVSCROLL) / 2 - 1, (box.top + box.bottom) / 2});
  HWND list = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (list = OpenDropDownOf(combo)) != nullptr; }, 5000))
      << "the list did not open";
  RECT item{};
  ASSERT_NE(SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)), LB_ERR);
  LeftClick(ScreenPoint(list, {(item.left + item.right) / 2, (item.top + item.bottom) / 2}));
}

// A window's text, or "<hung>" when its program does not answer within 5 s.
std::string TextUnlessHung(HWND h) {
  char text[256] = {};
  DWORD_PTR got = 0;
  if (!SendMessageTimeoutA(h, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                           SMTO_ABORTIFHUNG, 5000, &got)) {
    return "<hung>";
  }
  return text;
}

// A large file goes as soon as its case ends, however it ends.
struct RemovedAtTheEnd {
  std::string path;
  ~RemovedAtTheEnd() { DeleteFileA(path.c_str()); }
};

// Every file but the broken one, which may be too large to read whole.
std::map<std::string, std::string> Snapshot(const std::string& except) {
  std::map<std::string, std::string> files;
  for (const auto& [name, bytes] : DefaultFiles()) {
    if (name != except) files[name] = ReadBytes(kConfigDir + name);
  }
  return files;
}

// The start-up check runs whenever verify.cfg holds a value, as every broken one but the empty
// one does; its steps take some 2.8 s of their own before the chooser opens.
constexpr DWORD kChooserWithin = 3000, kStartUpCheck = 3000;

// One case per configuration file and kind of broken content, each a run of its own, so that a
// failed case leaves the others to run and the table can be spread over several desktops. A new
// kind of bad file is one more entry of BadContents.
using Case =
    std::tuple<size_t, size_t>;  // the file's index in DefaultFiles, the kind's in BadContents

class BadInput : public EndToEnd, public ::testing::WithParamInterface<Case> {};

TEST_P(BadInput, StartsCountsAndEndsCleanly) {
  const auto [fileIndex, kindIndex] = GetParam();
  const std::string file = DefaultFiles().at(fileIndex).first;
  const Bad bad = BadContents().at(kindIndex);
  SCOPED_TRACE(file + " holding " + bad.name);
  RemovedAtTheEnd removed{kConfigDir + file};
  LayOut(kConfigDir + file, bad);
  const auto before = Snapshot(file);

  const ULONGLONG started = GetTickCount64();
  Program program;
  ASSERT_TRUE(program.Started());
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW,
                              kChooserWithin + (file == "verify.cfg" ? kStartUpCheck : 0));
  const ULONGLONG toChooser = GetTickCount64() - started;
  ASSERT_NE(chooser, nullptr) << "no chooser";
  std::vector<HWND> combos = Children(chooser, "ComboBox");
  ASSERT_EQ(combos.size(), 3u);
  // Start a countdown with 15 when the time-frame list still offers it; a broken list may not,
  // and then its first entry is picked, whatever it is.
  const bool offers15 = SendMessageA(combos[0], CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>("15")) >= 0;
  if (file == "Minutes.txt") {
    EXPECT_EQ(offers15, bad.offers15) << "the time frames lost 15";
  }
  HWND timer = nullptr;
  bool counts = false;
  std::string frame;
  if (SendMessageA(combos[0], CB_GETCOUNT, 0, 0) > 0) {
    if (offers15) {
      PickWithMouse(combos[0], "15");
    } else {
      PickFirstWithMouse(combos[0]);
    }
    frame = TextUnlessHung(combos[0]);
    timer = program.Find("Keldmark", WS_EX_TOOLWINDOW, 10000);
    if (offers15) {
      EXPECT_NE(timer, nullptr) << "the pick of 15 started nothing";
    }
    if (timer && offers15) {
      std::vector<HWND> labels = Children(timer, "Static");
      ASSERT_FALSE(labels.empty());
      counts = WaitForTheClock(labels[0], 15);
      EXPECT_TRUE(counts) << "the display shows " << Text(labels[0]) << ", not the time left";
    }
  }
  // For the table of what each kind does: the time to the chooser and what the pick did.
  std::printf("[bad input] %s | %s | %llu ms | %s\n", file.c_str(), bad.name, toChooser,
              !timer   ? "no countdown window"
              : counts ? "counts 15"
                       : ("picked <" + frame + ">").c_str());
  // A program that hangs fails here, and goes at the end of the case; the steps below would wait
  // on it for ever.
  DWORD_PTR answer = 0;
  ASSERT_TRUE(SendMessageTimeoutA(chooser, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer))
      << "not responding";

  if (timer) {
    // The chooser hides once a countdown runs: Exit is then the last item of the icon's menu,
    // clicked. The journeys pick from the menu with the keyboard as well; this table makes
    // 170 picks a run, and one keyed pick in some thousands left the menu open under Wine.
    PickFromIconMenuWithMouse(program, {{&kFunctionsMenu, "Exit"}});
  } else {
    HWND exit = ChildWithText(chooser, "Button", "Exit");
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(IsWindowVisible(chooser));
    ClickAt(exit);
  }
  ASSERT_TRUE(program.EndsWithin(15000)) << "did not end";
  EXPECT_EQ(program.ExitCode(), 0u);

  // No other file changed. The countdown window saves its own place at exit, and the
  // balloon its own when a frame's alert happened to come during the run.
  const auto after = Snapshot(file);
  for (const auto& [name, bytes] : before) {
    if (name == file || name.rfind("Positions\\", 0) == 0) continue;
    EXPECT_EQ(after.at(name), bytes) << name << " changed";
  }
}

// "Colors\TimeFont.txt" holding "a 5 MB line" as Colors_TimeFont_txt_a_5_MB_line.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = DefaultFiles().at(std::get<0>(info.param)).first + " " +
                     BadContents().at(std::get<1>(info.param)).name;
  for (char& c : name) {
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, BadInput,
                         ::testing::Combine(::testing::Range<size_t>(0, DefaultFiles().size()),
                                            ::testing::Range<size_t>(0, BadContents().size())),
                         CaseName);

}  // namespace
}  // namespace e2e
