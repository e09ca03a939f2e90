// The first end-to-end cases: a pick starts the countdown, the icon toggles the window, the
// exits end the program, a first start builds the configuration and a repair rebuilds it.
#include "e2e/Harness.h"

namespace e2e {
namespace {

TEST_F(EndToEnd, APickStartsTheCountdownAndTheIconTogglesTheWindow) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr) << "the chooser did not open";
  std::vector<HWND> combos = Children(chooser, "ComboBox");
  ASSERT_EQ(combos.size(), 3u);
  PickWithMouse(combos[0], "15");

  HWND timer = program.Find("Keldmark", WS_EX_TOOLWINDOW);
  ASSERT_NE(timer, nullptr) << "the countdown window did not show";
  std::vector<HWND> labels = Children(timer, "Static");
  ASSERT_GE(labels.size(), 2u);
  EXPECT_EQ(Text(labels[1]), "15 Min");
  ExpectDisplayFollowsTheClock(labels[0], 15);
  EXPECT_FALSE(IsWindowVisible(chooser));

  // A left click on the icon hides the countdown window, the next one shows it.
  HWND icon = program.Icon();
  ASSERT_NE(icon, nullptr) << "no icon in the tray";
  ClickAt(icon);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(timer); }, 5000));
  ClickAt(icon);
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(timer) != FALSE; }, 5000));
}

TEST_F(EndToEnd, ExitInTheChooserEndsTheProgram) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr);
  HWND exit = nullptr;
  for (HWND b : Children(chooser, "Button")) {
    if (Text(b) == "Exit") exit = b;
  }
  ASSERT_NE(exit, nullptr);
  ClickAt(exit);
  EXPECT_TRUE(program.EndsWithin(10000));
}

// Nothing of the configuration on disk: the splash builds it all, then hands over to the chooser.
TEST_F(EndToEnd, AFirstStartBuildsTheWholeConfigurationAndOpensTheChooser) {
  RemoveTree("C:\\Program Files\\Quorvane\\");
  ASSERT_EQ(GetFileAttributesA("C:\\Program Files\\Quorvane"), INVALID_FILE_ATTRIBUTES);
  Program program;
  ASSERT_TRUE(program.Started());
  // The routine holds its statuses for about ten seconds on a first start.
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW, 30000);
  ASSERT_NE(chooser, nullptr) << "the chooser did not open";

  const auto defaults = DefaultFiles();
  ASSERT_EQ(defaults.size(), 17u);
  for (const auto& [name, bytes] : defaults) {
    EXPECT_EQ(ReadBytes(kConfigDir + name), bytes) << name;
  }
  // The note for hand editors belongs to the repair alone.
  EXPECT_EQ(ReadBytes(std::string(kConfigDir) + "Colors\\Help.txt"), "<missing>");
  std::vector<HWND> combos = Children(chooser, "ComboBox");
  ASSERT_EQ(combos.size(), 3u);
  EXPECT_EQ(SendMessageA(combos[0], CB_GETCOUNT, 0, 0), 19);
}

// With the check off and the time frames gone, the chooser's load calls for repair; two seconds
// later the repair recreates the list, and the chooser ends reset with it.
TEST_F(EndToEnd, AMissingTimeFrameListIsRepairedAndTheChooserComesBackWithIt) {
  const std::string minutes = std::string(kConfigDir) + "Minutes.txt";
  ASSERT_TRUE(DeleteFileA(minutes.c_str()));
  Program program;
  ASSERT_TRUE(program.Started());
  HWND oops = program.Find("oops what happend", WS_EX_TOOLWINDOW);
  ASSERT_NE(oops, nullptr) << "the repair window did not appear";
  bool waiting = false;
  for (HWND label : Children(oops, "Static")) waiting = waiting || Text(label) == "Waiting......";
  EXPECT_TRUE(waiting);
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr);
  std::vector<HWND> combos = Children(chooser, "ComboBox");
  ASSERT_EQ(combos.size(), 3u);
  EXPECT_EQ(SendMessageA(combos[0], CB_GETCOUNT, 0, 0), 0) << "nothing to list before the repair";

  // Two seconds' wait, then about three seconds of statuses.
  ULONGLONG end = GetTickCount64() + 20000;
  while (IsWindow(oops) && GetTickCount64() < end) Sleep(100);
  ASSERT_FALSE(IsWindow(oops)) << "the repair window did not close";

  EXPECT_EQ(ReadBytes(minutes), DefaultFiles()[9].second);
  EXPECT_EQ(ReadBytes(minutes).size(), 67u);
  EXPECT_TRUE(IsWindowVisible(chooser));
  EXPECT_EQ(SendMessageA(combos[0], CB_GETCOUNT, 0, 0), 19);
  EXPECT_EQ(Text(combos[0]), "Time Frames");
  EXPECT_TRUE(IsWindowEnabled(combos[0]));
}

TEST_F(EndToEnd, ExitFromTheIconsMenuEndsTheProgramAndSavesTheWindowsPlace) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr);
  PickWithMouse(Children(chooser, "ComboBox").at(0), "15");
  HWND timer = program.Find("Keldmark", WS_EX_TOOLWINDOW);
  ASSERT_NE(timer, nullptr);
  RECT r;
  GetWindowRect(timer, &r);

  // A right click on the icon opens the Functions menu; Exit is its last item, picked with the
  // keyboard.
  HWND icon = program.Icon();
  ASSERT_NE(icon, nullptr) << "no icon in the tray";
  PickFromIconMenu(program, {VK_UP, VK_RETURN});
  ASSERT_TRUE(program.EndsWithin(15000)) << "the program did not end";

  const std::string dir = kConfigDir;
  EXPECT_EQ(ReadBytes(dir + "Positions\\TimerL.txt"), PositionFileText(r.left, true));
  EXPECT_EQ(ReadBytes(dir + "Positions\\TimerT.txt"), PositionFileText(r.top, false));

  // The icon went with the program: there is nothing left to delete.
  NOTIFYICONDATAA record = {};
  record.cbSize = NOTIFYICONDATAA_V2_SIZE;
  record.hWnd = timer;
  record.uID = 999;
  EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, &record));
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(icon) || !IsWindowVisible(icon); }, 5000))
      << "the icon stayed in the tray";
}

}  // namespace
}  // namespace e2e
