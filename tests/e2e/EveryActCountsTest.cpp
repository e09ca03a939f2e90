// Journeys where what the user does has to take effect: a one-digit offset that fires, a restart
// with no frame that keeps counting, the icon's tip after a second start, Cancel that ends the
// program, and a sound path saved in the control panel that the next alert plays.
#include <algorithm>
#include <cstdint>

#include "e2e/Harness.h"

namespace e2e {
namespace {

// ---- The notification area ----

// A place on the empty desktop, away from every window of these journeys.
constexpr POINT kAway = {640, 940};

// The shell's tooltip on the screen, if one of its process is showing.
HWND ShownTipOf(HWND icon) {
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
    char cls[32] = {};
    GetClassNameA(h, cls, sizeof cls);
    if (lstrcmpiA(cls, "tooltips_class32") == 0 && IsWindowVisible(h) && SameProcess(h, icon)) {
      return h;
    }
  }
  return nullptr;
}

// What a user reads when resting the pointer on the icon. The pointer goes away first, so that a
// tip left from an earlier rest is gone and the one read now is shown afresh.
std::string TipShownOver(HWND icon) {
  MoveMouseTo(kAway);
  EXPECT_TRUE(WaitFor([&] { return !ShownTipOf(icon); }, 5000)) << "an old tip stayed up";
  MoveMouseTo(CentreOf(icon));
  HWND tip = nullptr;
  if (!WaitFor([&] { return (tip = ShownTipOf(icon)) != nullptr; }, 5000)) {
    return "<no tip shown>";
  }
  std::string text = Text(tip);
  MoveMouseTo(kAway);
  return text;
}

const MenuPath kChangeTime = {{&kFunctionsMenu, "Time"}, {&kTimeMenu, "Change Time"}};
const MenuPath kRefreshTime = {{&kFunctionsMenu, "Time"}, {&kTimeMenu, "Refresh Time"}};

// ---- The program's windows ----

// A click into a text box, all of its text selected with the keys, and the new text typed over it.
void TypeOver(HWND box, const std::string& text) {
  ClickToType(box);
  PressChord({VK_CONTROL, VK_HOME});
  PressChord({VK_CONTROL, VK_SHIFT, VK_END});
  TypeText(text);
}

// ---- Sound files that tell when they were read ----

// A real wave file: a tenth of a second of silence, 8 kHz, 8 bits, mono.
std::string SilentWave() {
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  const std::string samples(800, '\x80');
  const std::string format =
      "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(8000) + u16(1) + u16(8);
  const std::string body = "WAVE" + format + "data" + u32(samples.size()) + samples;
  return "RIFF" + u32(body.size()) + body;
}

const SYSTEMTIME kLongAgo = {2001, 1, 1, 1, 0, 0, 0, 0};

ULONGLONG LastAccess(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return ULONGLONG{data.ftLastAccessTime.dwHighDateTime} << 32 |
         data.ftLastAccessTime.dwLowDateTime;
}

ULONGLONG FileTimeOf(const SYSTEMTIME& t) {
  FILETIME ft;
  SystemTimeToFileTime(&t, &ft);
  return ULONGLONG{ft.dwHighDateTime} << 32 | ft.dwLowDateTime;
}

// A wave file whose last access is set far in the past: the file system stamps the time of the
// next read over it, so a later look tells whether anything has read the file since.
void LayOutWaveReadLongAgo(const std::string& path) {
  WriteBytes(path, SilentWave());
  HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
  FILETIME ft;
  SystemTimeToFileTime(&kLongAgo, &ft);
  EXPECT_TRUE(SetFileTime(h, nullptr, &ft, nullptr));
  CloseHandle(h);
  ASSERT_EQ(LastAccess(path), FileTimeOf(kLongAgo)) << path;
}

// ---- The journeys ----

class EveryActCounts : public EndToEnd {};

// "5" typed into the seconds list and picked as the one-time offset: a one-minute frame shows
// "00:05" at second 55 of every minute, and the alert comes then.
TEST_F(EveryActCounts, AOneDigitOffsetTypedIntoTheSecondsListFires) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "15");
  ASSERT_NE(timer, nullptr);
  HWND icon = program.Icon();
  ASSERT_NE(icon, nullptr) << "no icon in the tray";

  PickFromIconMenuWithMouse(program,
                            {{&kFunctionsMenu, "Config"}, {&kConfigMenu, "Seconds Array"}});
  HWND editor = program.Find("Alert Seconds Editor", WS_EX_TOOLWINDOW);
  ASSERT_NE(editor, nullptr) << "the seconds editor did not open";
  std::vector<HWND> boxes = Children(editor, "Edit");
  ASSERT_EQ(boxes.size(), 1u);
  TypeOver(boxes[0], "5\n10\n20");
  HWND save = ChildWithText(editor, "Button", "Save Me");
  ASSERT_NE(save, nullptr);
  ClickAt(save);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(editor) || !IsWindowVisible(editor); }, 5000))
      << "the seconds editor stayed open after its save";
  EXPECT_EQ(ReadBytes(std::string(kConfigDir) + "ASeconds.txt"), "5\r\n10\r\n20\r\n");

  PickFromIconMenuWithMouse(program, kChangeTime);
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr) << "Change Time did not bring the chooser back";
  std::vector<HWND> combos = Children(chooser, "ComboBox");
  ASSERT_EQ(combos.size(), 3u);
  PickWithMouse(combos[2], "5");
  PickWithMouse(combos[0], "1");
  const ULONGLONG started = GetTickCount64();
  WaitFor([&] { return !IsWindowVisible(chooser); }, 5000);

  HWND balloon = program.Find("ShapedForm", WS_EX_TOOLWINDOW, 65000);
  ASSERT_NE(balloon, nullptr) << "no alert within a minute of the one-digit offset's start";
  // The balloon shows 0.7 s after the alert's tick, and the display counts on meanwhile: the
  // tick came as it turned to 00:05.
  SYSTEMTIME now, tick;
  GetLocalTime(&now);
  FILETIME ft;
  SystemTimeToFileTime(&now, &ft);
  ULARGE_INTEGER at{{ft.dwLowDateTime, ft.dwHighDateTime}};
  at.QuadPart -= 700 * 10'000ULL;
  ft = {at.LowPart, at.HighPart};
  FileTimeToSystemTime(&ft, &tick);
  EXPECT_EQ(Expected(tick, 1), "00:05")
      << "the balloon came at " << now.wMinute << ":" << now.wSecond << "." << now.wMilliseconds;
  EXPECT_LT(GetTickCount64() - started, 65000u);
  std::vector<HWND> lines = Children(balloon, "Static");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Text(lines[0]), "1 Minute Timer");
  EXPECT_EQ(Text(lines[1]), "5 Second Alert!");
}

// "Change Time" leaves "Time Frames" in the chooser; a "Refresh Time" then has no frame to read
// and goes on with the 15 minutes that were counting.
TEST_F(EveryActCounts, ARefreshWhileTheChooserOffersNoFrameKeepsCounting) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "15");
  ASSERT_NE(timer, nullptr);
  HWND icon = program.Icon();
  ASSERT_NE(icon, nullptr) << "no icon in the tray";

  PickFromIconMenuWithMouse(program, kChangeTime);
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr) << "Change Time did not bring the chooser back";
  HWND frames = Children(chooser, "ComboBox").at(0);
  EXPECT_EQ(Text(frames), "Time Frames");
  HWND cancel = ChildWithText(chooser, "Button", "Cancel");
  ASSERT_NE(cancel, nullptr);
  EXPECT_TRUE(IsWindowVisible(cancel));

  PickFromIconMenuWithMouse(program, kRefreshTime);
  ASSERT_TRUE(IsWindowVisible(chooser));
  ASSERT_EQ(Text(frames), "Time Frames") << "the restart must find no frame in the chooser";
  std::vector<HWND> labels = Children(timer, "Static");
  ASSERT_GE(labels.size(), 2u);
  EXPECT_EQ(Text(labels[1]), "15 Min");

  // Two readings 1.6 s apart: far enough that a display a tick behind the clock has turned.
  std::string shown[2];
  for (int i = 0; i < 2; ++i) {
    if (i > 0) Sleep(1600);
    SYSTEMTIME before, after;
    GetLocalTime(&before);
    shown[i] = Text(labels[0]);
    GetLocalTime(&after);
    EXPECT_TRUE(ShowsTheClock(shown[i], before, after, 15))
        << shown[i] << " at " << before.wHour << ":" << before.wMinute << ":" << before.wSecond
        << ", where a 15 minute frame shows " << Expected(before, 15);
  }
  EXPECT_NE(shown[0], shown[1]) << "the display stood still over 1.6 s";
}

// The tip a user reads over the icon names the frame that counts now, not the first one.
TEST_F(EveryActCounts, TheIconsTipNamesTheFrameOfASecondStart) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "15");
  ASSERT_NE(timer, nullptr);
  HWND icon = program.Icon();
  ASSERT_NE(icon, nullptr) << "no icon in the tray";
  EXPECT_EQ(TipShownOver(icon), "15 Minute Timer");

  PickFromIconMenuWithMouse(program, kChangeTime);
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr) << "Change Time did not bring the chooser back";
  PickWithMouse(Children(chooser, "ComboBox").at(0), "30");
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(chooser); }, 5000));
  EXPECT_EQ(Text(Children(timer, "Static").at(1)), "30 Min");
  EXPECT_EQ(program.Icon(), icon) << "the second start keeps the one icon";
  EXPECT_EQ(TipShownOver(icon), "30 Minute Timer");
}

// Cancel in the chooser that "Change Time" brought back leaves nothing on the screen, so the
// program ends as Exit ends it, the countdown window's place saved.
TEST_F(EveryActCounts, CancelInTheChooserEndsTheProgramAndSavesTheWindowsPlace) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "15");
  ASSERT_NE(timer, nullptr);
  HWND icon = program.Icon();
  ASSERT_NE(icon, nullptr) << "no icon in the tray";
  // Somewhere of the user's own, so that the saved place is this one and no default.
  const RECT before = ScreenRectOf(timer);
  POINT from = CentreOf(Children(timer, "Static").at(0));
  Drag(from, {from.x + 230, from.y + 170});
  RECT place{};
  ASSERT_TRUE(WaitFor([&] { return (place = ScreenRectOf(timer)).left != before.left; }, 2000))
      << "the drag did not move the window";

  PickFromIconMenuWithMouse(program, kChangeTime);
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr) << "Change Time did not bring the chooser back";
  HWND cancel = ChildWithText(chooser, "Button", "Cancel");
  ASSERT_NE(cancel, nullptr);
  ASSERT_TRUE(IsWindowVisible(cancel));
  ClickAt(cancel);

  ASSERT_TRUE(program.EndsWithin(5000)) << "the program ran on after Cancel";
  EXPECT_EQ(program.ExitCode(), 0u);
  const std::string dir = kConfigDir;
  EXPECT_EQ(ReadBytes(dir + "Positions\\TimerL.txt"), PositionFileText(place.left, true));
  EXPECT_EQ(ReadBytes(dir + "Positions\\TimerT.txt"), PositionFileText(place.top, false));
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(icon) || !IsWindowVisible(icon); }, 5000))
      << "the icon stayed in the tray";
}

// With the sound chooser loaded, a new path saved in the control panel goes into the chooser's
// box, and the next alert reads that file and leaves the old one alone.
TEST_F(EveryActCounts, ASoundPathSavedInTheControlPanelIsTheOneTheNextAlertPlays) {
  const std::string folder = "C:\\AlertSounds\\";
  RemoveTree(folder);
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  const std::string oldSound = folder + "old.wav", newSound = folder + "new.wav";
  ASSERT_NO_FATAL_FAILURE(LayOutWaveReadLongAgo(oldSound));
  ASSERT_NO_FATAL_FAILURE(LayOutWaveReadLongAgo(newSound));
  const std::string soundTxt = std::string(kConfigDir) + "Sound.txt";
  WriteBytes(soundTxt, oldSound + "\r\n");
  // The frame's own alerts play no sound: only the test may read a file here. ("Test Sound"
  // plays whatever the switch says.)
  WriteBytes(std::string(kConfigDir) + "sound.cfg", "\r\n");

  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "15");
  ASSERT_NE(timer, nullptr);
  HWND icon = program.Icon();
  ASSERT_NE(icon, nullptr) << "no icon in the tray";

  PickFromIconMenuWithMouse(program, {{&kFunctionsMenu, "Config"}, {&kConfigMenu, "Change Sound"}});
  HWND chooser = program.Find("Find Sound File", WS_EX_TOOLWINDOW);
  ASSERT_NE(chooser, nullptr) << "the sound chooser did not open";
  std::vector<HWND> chooserBoxes = Children(chooser, "Edit");
  ASSERT_EQ(chooserBoxes.size(), 1u);
  EXPECT_EQ(Text(chooserBoxes[0]), oldSound);

  PickFromIconMenuWithMouse(program,
                            {{&kFunctionsMenu, "Config"}, {&kConfigMenu, "Control Panel"}});
  HWND panel = program.Find("Control Panel", WS_EX_TOOLWINDOW);
  ASSERT_NE(panel, nullptr) << "the control panel did not open";
  HWND pathBox = ChildWithText(panel, "Edit", oldSound);
  ASSERT_NE(pathBox, nullptr) << "the panel shows no box with the sound path";
  TypeOver(pathBox, newSound);
  EXPECT_EQ(Text(pathBox), newSound);
  HWND ok = ChildWithText(panel, "Button", "Ok");
  ASSERT_NE(ok, nullptr);
  ClickAt(ok);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(panel); }, 5000)) << "Ok left the panel open";
  EXPECT_EQ(ReadBytes(soundTxt), newSound + "\r\n");
  EXPECT_EQ(Text(chooserBoxes[0]), newSound) << "the loaded sound chooser kept the old path";

  // Nothing has read either file yet.
  EXPECT_EQ(LastAccess(newSound), FileTimeOf(kLongAgo));
  EXPECT_EQ(LastAccess(oldSound), FileTimeOf(kLongAgo));
  PickFromIconMenuWithMouse(
      program, {{&kFunctionsMenu, "Alerts"}, {&kAlertsMenu, "Test"}, {&kTestMenu, "Test Sound"}});
  EXPECT_TRUE(WaitFor([&] { return LastAccess(newSound) != FileTimeOf(kLongAgo); }, 5000))
      << "the alert never read " << newSound;
  Sleep(500);
  EXPECT_EQ(LastAccess(oldSound), FileTimeOf(kLongAgo)) << "the alert read the old sound";
}

}  // namespace
}  // namespace e2e
