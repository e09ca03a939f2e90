// Journeys of the real program, driven from outside with real input: an alert that fires, the
// control panel, a repair while counting, the icon's menu, the minutes editor, a 7-minute frame,
// the countdown window's labels under both buttons and the balloon closed by a click.
#include "e2e/Harness.h"

namespace e2e {
namespace {

// The check box on the row of the label with this caption.
HWND CheckBoxBeside(HWND parent, const std::string& caption) {
  HWND label = ChildWithText(parent, "Static", caption);
  if (!label) return nullptr;
  RECT lr;
  GetWindowRect(label, &lr);
  HWND best = nullptr;
  LONG bestDistance = 1 << 30;
  for (HWND b : Children(parent, "Button")) {
    if ((GetWindowLongA(b, GWL_STYLE) & BS_TYPEMASK) != BS_AUTOCHECKBOX) continue;
    RECT br;
    GetWindowRect(b, &br);
    LONG d = labs((br.top + br.bottom) - (lr.top + lr.bottom));
    if (d < bestDistance) {
      bestDistance = d;
      best = b;
    }
  }
  return best;
}

COLORREF ScreenPixel(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  HDC dc = GetDC(nullptr);
  COLORREF c = GetPixel(dc, p.x, p.y);
  ReleaseDC(nullptr, dc);
  return c;
}

class Journeys : public EndToEnd {};

// The three alert switches off, for journeys that must not meet an alert: the balloon that an
// alert raises ends a window drag under way, and the flash holds the program's thread between
// its pauses, so an alert that fell inside a drag or a menu pick would cut it short.
void SwitchTheAlertsOff() {
  for (const char* name : {"balloon.cfg", "sound.cfg", "AColors.cfg"}) {
    WriteBytes(std::string(kConfigDir) + name, "\r\n");
  }
}

TEST_F(Journeys, AnAlertRaisesTheBalloonAndFlashesTheColours) {
  // A one-minute frame shows "00:X" when X seconds are left, at second 60 - X of each minute.
  // Take the offset of the list that comes soonest, with time for the picks first.
  SYSTEMTIME now;
  GetLocalTime(&now);
  int offset = 0, wait = 1000;
  for (int x : {10, 15, 20, 30, 40}) {
    int w = ((60 - x - now.wSecond) % 60 + 60) % 60;
    if (w >= 4 && w < wait) {
      wait = w;
      offset = x;
    }
  }
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "1", std::to_string(offset));
  ASSERT_NE(timer, nullptr);
  HWND label = Children(timer, "Static").at(0);

  HWND balloon = program.Find("ShapedForm", WS_EX_TOOLWINDOW, (wait + 6) * 1000);
  ASSERT_NE(balloon, nullptr) << "no balloon for the " << offset << " second alert";
  ULONGLONG shown = GetTickCount64();
  std::vector<HWND> lines = Children(balloon, "Static");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Text(lines[0]), "1 Minute Timer");
  EXPECT_EQ(Text(lines[1]), std::to_string(offset) + " Second Alert!");

  // The flash follows the balloon: black behind the digits at least once within three seconds.
  bool alarm = false, configured = false;
  while (GetTickCount64() - shown < 3500) {
    COLORREF c = ScreenPixel(label, 1, 1);
    alarm = alarm || c == 0x000000;
    configured = configured || c == 0xC0C0C0;
    Sleep(20);
  }
  EXPECT_TRUE(alarm) << "the digits never showed the alarm colours";
  EXPECT_TRUE(configured);
  EXPECT_EQ(ScreenPixel(label, 1, 1), 0xC0C0C0u) << "the flash ends on the configured colours";

  // It closes by itself 4.5 s after it was loaded, that is about 3.8 s after it showed.
  ULONGLONG end = shown + 10000;
  while (IsWindow(balloon) && IsWindowVisible(balloon) && GetTickCount64() < end) Sleep(50);
  EXPECT_FALSE(IsWindow(balloon) && IsWindowVisible(balloon));
  EXPECT_LT(GetTickCount64() - shown, 7000u);
}

TEST_F(Journeys, TheControlPanelSwitchesTheStartUpCheckOffForTheNextStart) {
  // A start with the check on: the splash runs first.
  WriteBytes(std::string(kConfigDir) + "verify.cfg", "1\r\n");
  {
    Program program;
    ASSERT_TRUE(program.Started());
    HWND timer = StartCountdown(program, "15");
    ASSERT_NE(timer, nullptr);
    // Functions > Config > Control Panel.
    PickFromIconMenu(program, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN});
    HWND panel = program.Find("Control Panel", WS_EX_TOOLWINDOW);
    ASSERT_NE(panel, nullptr) << "the control panel did not open";
    HWND verify = CheckBoxBeside(panel, "Verify Config");
    ASSERT_NE(verify, nullptr);
    ASSERT_EQ(SendMessageA(verify, BM_GETCHECK, 0, 0), BST_CHECKED);
    ClickAt(verify);
    EXPECT_EQ(SendMessageA(verify, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    HWND ok = ChildWithText(panel, "Button", "Ok");
    ASSERT_NE(ok, nullptr);
    ClickAt(ok);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(panel); }, 5000)) << "Ok left the panel open";
    EXPECT_EQ(ReadBytes(std::string(kConfigDir) + "verify.cfg"), "\r\n");
    PickFromIconMenu(program, {VK_UP, VK_RETURN});  // Exit
    ASSERT_TRUE(program.EndsWithin(15000));
  }
  // The next start opens the chooser at once, with no splash.
  Program again;
  ASSERT_TRUE(again.Started());
  ULONGLONG start = GetTickCount64();
  HWND chooser = again.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr);
  EXPECT_LT(GetTickCount64() - start, 5000u);
  EXPECT_EQ(again.Find("Keldmark Splash", WS_EX_TOOLWINDOW, 0), nullptr);
}

TEST_F(Journeys, FilesLostWhileCountingAreRebuiltAndTheChooserComesBackReset) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "15");
  ASSERT_NE(timer, nullptr);
  const std::string dir = kConfigDir;
  ASSERT_TRUE(DeleteFileA((dir + "Minutes.txt").c_str()));
  ASSERT_TRUE(DeleteFileA((dir + "Colors\\TimeFont.txt").c_str()));

  // "Change Time" resets the chooser, which reads the time frames and finds them gone.
  PickFromIconMenu(program, {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN});
  HWND oops = program.Find("oops what happend", WS_EX_TOOLWINDOW);
  ASSERT_NE(oops, nullptr) << "the repair window did not appear";
  ULONGLONG end = GetTickCount64() + 30000;
  while (IsWindow(oops) && GetTickCount64() < end) Sleep(100);
  ASSERT_FALSE(IsWindow(oops)) << "the repair did not end";

  const auto defaults = DefaultFiles();
  EXPECT_EQ(ReadBytes(dir + "Minutes.txt"), defaults[9].second);
  EXPECT_EQ(ReadBytes(dir + "Colors\\TimeFont.txt"), defaults[0].second);
  EXPECT_FALSE(IsWindow(timer)) << "the repair closes the countdown window";
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr);
  std::vector<HWND> combos = Children(chooser, "ComboBox");
  ASSERT_EQ(combos.size(), 3u);
  EXPECT_EQ(Text(combos[0]), "Time Frames");
  EXPECT_EQ(SendMessageA(combos[0], CB_GETCOUNT, 0, 0), 19);
  EXPECT_TRUE(IsWindowEnabled(combos[0]));
}

TEST_F(Journeys, AFirstStartThenAPersistentOffsetAndAFrame) {
  RemoveTree("C:\\Program Files\\Quorvane\\");
  Program program;
  ASSERT_TRUE(program.Started());
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW, 30000);
  ASSERT_NE(chooser, nullptr) << "the chooser did not open after the first start's check";
  std::vector<HWND> combos = Children(chooser, "ComboBox");
  ASSERT_EQ(combos.size(), 3u);
  PickWithMouse(combos[1], "30");
  const std::string alertTime = std::string(kConfigDir) + "alertTime.txt";
  WaitFor([&] { return ReadBytes(alertTime) != DefaultFiles()[10].second; }, 5000);
  EXPECT_EQ(ReadBytes(alertTime), "30\r\n");
  PickWithMouse(combos[0], "15");
  HWND timer = program.Find("Keldmark", WS_EX_TOOLWINDOW);
  ASSERT_NE(timer, nullptr);
  std::vector<HWND> labels = Children(timer, "Static");
  ASSERT_GE(labels.size(), 2u);
  EXPECT_EQ(Text(labels[1]), "15 Min");
  ExpectDisplayFollowsTheClock(labels[0], 15, 1, 30);
}

TEST_F(Journeys, TheIconsMenuHidesRestartsAndChangesTheFrame) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "15");
  ASSERT_NE(timer, nullptr);
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW, 0);
  EXPECT_EQ(chooser, nullptr) << "the chooser hides at the start";

  PickFromIconMenu(program, {VK_DOWN, VK_RETURN});  // Tray
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(timer); }, 5000));
  // A left click on the icon brings the hidden window back.
  ClickAt(program.Icon());
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(timer) != FALSE; }, 5000));

  PickFromIconMenu(program, {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN});  // Time > Refresh Time
  std::vector<HWND> labels = Children(timer, "Static");
  ASSERT_GE(labels.size(), 2u);
  // The restart counts the same frame on: the time left by the clock, second after second.
  EXPECT_TRUE(WaitForTheClock(labels[0], 15)) << Text(labels[0]);
  ExpectDisplayFollowsTheClock(labels[0], 15, 3);

  PickFromIconMenuWithMouse(program, {{&kFunctionsMenu, "Time"}, {&kTimeMenu, "Change Time"}});
  chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr);
  HWND cancel = ChildWithText(chooser, "Button", "Cancel");
  ASSERT_NE(cancel, nullptr);
  EXPECT_TRUE(IsWindowVisible(cancel));
  PickWithMouse(Children(chooser, "ComboBox").at(0), "30");
  EXPECT_TRUE(WaitFor([&] { return Text(labels[1]) == "30 Min"; }, 5000)) << Text(labels[1]);
  PickFromIconMenu(program, {VK_UP, VK_RETURN});  // Exit
  EXPECT_TRUE(program.EndsWithin(15000));
}

TEST_F(Journeys, TheMinutesEditorsSaveRefillsTheChooser) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "15");
  ASSERT_NE(timer, nullptr);
  PickFromIconMenuWithMouse(program,
                            {{&kFunctionsMenu, "Config"}, {&kConfigMenu, "Minutes Array"}});
  HWND editor = program.Find("Minutes Editor", WS_EX_TOOLWINDOW);
  ASSERT_NE(editor, nullptr) << "the minutes editor did not open";
  std::vector<HWND> boxes = Children(editor, "Edit");
  ASSERT_EQ(boxes.size(), 1u);
  // Into the box, all of its text selected, and the new list typed over it.
  ClickToType(boxes[0]);
  PressChord({VK_CONTROL, VK_HOME});
  PressChord({VK_CONTROL, VK_SHIFT, VK_END});
  TypeText("5\n90");
  EXPECT_EQ(Text(boxes[0]), "5\r\n90");
  HWND save = ChildWithText(editor, "Button", "Save Me");
  ASSERT_NE(save, nullptr);
  ClickAt(save);
  WaitFor(
      [] { return ReadBytes(std::string(kConfigDir) + "Minutes.txt") != DefaultFiles()[9].second; },
      5000);
  EXPECT_EQ(ReadBytes(std::string(kConfigDir) + "Minutes.txt"), "5\r\n90\r\n");

  PickFromIconMenu(program, {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN});  // Change Time
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr);
  HWND frames = Children(chooser, "ComboBox").at(0);
  ASSERT_EQ(SendMessageA(frames, CB_GETCOUNT, 0, 0), 2);
  PickWithMouse(frames, "90");
  HWND frameLabel = Children(timer, "Static").at(1);
  EXPECT_TRUE(WaitFor([&] { return Text(frameLabel) == "90 Min"; }, 5000)) << Text(frameLabel);
}

TEST_F(Journeys, ASevenMinuteFrameCountsFromTheReferenceTime) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "7");
  ASSERT_NE(timer, nullptr);
  std::vector<HWND> labels = Children(timer, "Static");
  ASSERT_GE(labels.size(), 2u);
  EXPECT_EQ(Text(labels[1]), "7 Min");
  ExpectDisplayFollowsTheClock(labels[0], 7, 6);
}

// A right press and release on either label opens the Functions menu there and leaves the window
// where it was; Escape closes the menu again.
TEST_F(Journeys, ARightClickOnEitherLabelOpensTheMenuAndMovesNothing) {
  SwitchTheAlertsOff();
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "15");
  ASSERT_NE(timer, nullptr);
  std::vector<HWND> labels = Children(timer, "Static");
  ASSERT_GE(labels.size(), 2u);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i == 0 ? "the countdown label" : "the time-frame label");
    RECT before = ScreenRectOf(timer);
    RightClickAt(labels[i]);
    HWND menu = WaitForMenus(1, 5000);
    ASSERT_NE(menu, nullptr) << "no Functions menu";
    RECT after = ScreenRectOf(timer);
    EXPECT_TRUE(EqualRect(&before, &after))
        << "the window moved from " << before.left << "," << before.top << " to " << after.left
        << "," << after.top;
    // The menu's corner lies at the pointer.
    RECT at = ScreenRectOf(menu);
    EXPECT_EQ(at.left, CentreOf(labels[i]).x);
    EXPECT_EQ(at.top, CentreOf(labels[i]).y);
    PressInMenu({VK_ESCAPE});
    EXPECT_TRUE(OpenMenus().empty());
  }
}

// A left drag on either label carries the window by the drag's distance.
TEST_F(Journeys, ALeftDragOnEitherLabelMovesTheWindowByTheDragsDistance) {
  SwitchTheAlertsOff();
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "15");
  ASSERT_NE(timer, nullptr);
  std::vector<HWND> labels = Children(timer, "Static");
  ASSERT_GE(labels.size(), 2u);
  const POINT moves[] = {{150, 90}, {-70, 40}};
  for (int i : {0, 1}) {
    SCOPED_TRACE(i == 0 ? "the countdown label" : "the time-frame label");
    RECT before = ScreenRectOf(timer);
    POINT from = CentreOf(labels[i]);
    Drag(from, {from.x + moves[i].x, from.y + moves[i].y});
    EXPECT_TRUE(OpenMenus().empty()) << "a left drag opens no menu";
    RECT after{};
    WaitFor([&] { return (after = ScreenRectOf(timer)).left != before.left; }, 2000);
    EXPECT_EQ(after.left - before.left, moves[i].x);
    EXPECT_EQ(after.top - before.top, moves[i].y);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
  }
}

// The balloon, raised from the menu's test, closes at once when one of its lines is clicked and
// leaves its corner in the position files.
TEST_F(Journeys, AClickOnALineOfTheBalloonClosesItAtOnce) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "15");
  ASSERT_NE(timer, nullptr);
  PickFromIconMenuWithMouse(
      program, {{&kFunctionsMenu, "Alerts"}, {&kAlertsMenu, "Test"}, {&kTestMenu, "Test Balloon"}});
  HWND balloon = program.Find("ShapedForm", WS_EX_TOOLWINDOW, 5000);
  ASSERT_NE(balloon, nullptr) << "Test Balloon showed no balloon";
  ULONGLONG shown = GetTickCount64();
  std::vector<HWND> lines = Children(balloon, "Static");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Text(lines[0]), "15 Minute Timer");
  EXPECT_EQ(Text(lines[1]), "20 Second Alert!");
  RECT place = ScreenRectOf(balloon);

  ClickAt(lines[1]);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(balloon) || !IsWindowVisible(balloon); }, 1000))
      << "the click did not close the balloon";
  EXPECT_LT(GetTickCount64() - shown, 2500u) << "closed by its own timer, not by the click";

  const std::string dir = kConfigDir;
  EXPECT_EQ(ReadBytes(dir + "Positions\\BalloonL.txt"), PositionFileText(place.left, true));
  EXPECT_EQ(ReadBytes(dir + "Positions\\BalloonT.txt"), PositionFileText(place.top, false));
}

}  // namespace
}  // namespace e2e
