// Bad input: each configuration file in turn holds something broken. Every run must start, count,
// stay responsive, end cleanly at Exit and change no other file.
#include <cctype>
#include <tuple>

#include "e2e/Harness.h"

namespace e2e {
namespace {

struct Bad {
  const char* name;
  std::string bytes;
};

std::vector<Bad> BadContents() {
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i * 7);
  binary += std::string("\0\0\r\n\0x", 6);
  return {
      {"0 bytes", ""},
      {"a 5 MB line", std::string(5 * 1024 * 1024, '7')},
      {"binary with NULs", binary},
      {"only double quotes", "\"\"\"\"\"\"\"\r\n"},
      {"CR-only line ends", "10\r15\r20\r"},
      {"a UTF-8 byte-order mark",
       "\xEF\xBB\xBF"
       "20\r\n"},
      {"far off screen", "99999999\r\n"},
      {"far off screen, negative", "-99999999\r\n"},
      {"too many hex digits", "&HFFFFFFFFF\r\n"},
      {"letters", "abc\r\n"},
  };
}

std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> files;
  for (const auto& [name, bytes] : DefaultFiles()) files[name] = ReadBytes(kConfigDir + name);
  return files;
}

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
  WriteBytes(kConfigDir + file, bad.bytes);
  const auto before = Snapshot();

  Program program;
  ASSERT_TRUE(program.Started());
  // The start-up check may run first (a broken verify.cfg is not empty) and take its time.
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW, 30000);
  ASSERT_NE(chooser, nullptr) << "no chooser";
  std::vector<HWND> combos = Children(chooser, "ComboBox");
  ASSERT_EQ(combos.size(), 3u);
  // Start a countdown when the time-frame list still offers 15; a broken list may not.
  LRESULT index = SendMessageA(combos[0], CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>("15"));
  HWND timer = nullptr;
  if (index >= 0) {
    PickWithMouse(combos[0], "15");
    timer = program.Find("Keldmark", WS_EX_TOOLWINDOW, 10000);
    if (timer) {
      std::vector<HWND> labels = Children(timer, "Static");
      ASSERT_FALSE(labels.empty());
      EXPECT_TRUE(WaitForTheClock(labels[0], 15))
          << "the display shows " << Text(labels[0]) << ", not the time left";
    }
  }
  DWORD_PTR answer = 0;
  EXPECT_TRUE(SendMessageTimeoutA(chooser, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer))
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
  const auto after = Snapshot();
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
