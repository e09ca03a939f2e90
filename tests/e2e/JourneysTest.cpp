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

// The offsets that the default seconds file offers, in its order.
std::vector<std::string> OffsetsOffered() {
  std::vector<std::string> offsets;
  for (const auto& [name, bytes] : DefaultFiles()) {
    if (name != "ASeconds.txt") continue;
    for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2) {
      offsets.push_back(bytes.substr(at, end - at));
    }
  }
  return offsets;
}

// The balloon on the screen: shown from 0.7 s after the alert's tick to 4.5 s after it.
bool BalloonShows(const Program& program) {
  return program.Find("ShapedForm", WS_EX_TOOLWINDOW, 0) != nullptr;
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
  ExpectDisplayFollowsTheClock(labels[0], 15, 1);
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
// where it was; Escape closes the menu again. The first press comes as the default alert fires,
// the second while its colours flash.
TEST_F(Journeys, ARightClickOnEitherLabelOpensTheMenuAndMovesNothing) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "1");
  ASSERT_NE(timer, nullptr);
  std::vector<HWND> labels = Children(timer, "Static");
  ASSERT_GE(labels.size(), 2u);
  ASSERT_TRUE(WaitForTheTurnTo(labels[0], kDefaultOffset));
  for (int i : {0, 1}) {
    SCOPED_TRACE(i == 0 ? "the countdown label, as the alert fires"
                        : "the time-frame label, during the flash");
    if (i == 1) {
      // The flash follows the balloon's showing.
      ASSERT_TRUE(WaitFor([&] { return BalloonShows(program); }, 3000)) << "no alert came";
      Sleep(300);
    }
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

// A left drag on either label carries the window by the drag's distance. The default alert fires
// during the first drag, whose press comes just before it and whose release comes after the
// balloon shows; the second drag runs through the colour flash.
TEST_F(Journeys, ALeftDragOnEitherLabelMovesTheWindowByTheDragsDistance) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "1");
  ASSERT_NE(timer, nullptr);
  std::vector<HWND> labels = Children(timer, "Static");
  ASSERT_GE(labels.size(), 2u);
  ASSERT_TRUE(WaitForTheTurnTo(labels[0], kDefaultOffset + 1));
  Sleep(600);
  ASSERT_FALSE(BalloonShows(program));
  const POINT moves[] = {{150, 90}, {-70, 40}};
  for (int i : {0, 1}) {
    SCOPED_TRACE(i == 0 ? "the countdown label, through the alert's balloon"
                        : "the time-frame label, through the flash");
    RECT before = ScreenRectOf(timer);
    POINT from = CentreOf(labels[i]);
    // Forty steps: a drag of about 1.6 s.
    Drag(from, {from.x + moves[i].x, from.y + moves[i].y}, 40);
    EXPECT_TRUE(OpenMenus().empty()) << "a left drag opens no menu";
    RECT after{};
    WaitFor([&] { return (after = ScreenRectOf(timer)).left != before.left; }, 2000);
    EXPECT_EQ(after.left - before.left, moves[i].x);
    EXPECT_EQ(after.top - before.top, moves[i].y);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    if (i == 0) {
      EXPECT_TRUE(BalloonShows(program)) << "the alert did not come during the drag";
    }
  }
}

// A right press on the digits as the default alert fires opens the Functions menu, and under the
// open menu the display goes on with the clock, second after second.
TEST_F(Journeys, UnderTheMenuOpenedAsAnAlertFiresTheDisplayGoesOn) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "1");
  ASSERT_NE(timer, nullptr);
  HWND digits = Children(timer, "Static").at(0);
  ASSERT_TRUE(WaitForTheTurnTo(digits, kDefaultOffset));
  RightClickAt(digits);
  ASSERT_NE(WaitForMenus(1, 5000), nullptr) << "no Functions menu";

  std::vector<std::string> shown;
  for (ULONGLONG end = GetTickCount64() + 3000; GetTickCount64() < end; Sleep(250)) {
    std::string text = ExpectDisplayShowsTheClock(digits, 1);
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_GE(shown.size(), 3u) << "the display stood still under the menu: "
                              << testing::PrintToString(shown);
  EXPECT_EQ(OpenMenus().size(), 1u) << "the menu closed by itself";
  PressInMenu({VK_ESCAPE});
  EXPECT_TRUE(OpenMenus().empty());
}

// The chooser brought back over a running countdown, its one-time list open: a click on the entry
// lying over Exit just after the default alert fires picks that entry, and nothing else happens:
// the balloon that the alert loads and shows must not take the foreground, which would close the
// list and let the click fall through to Exit.
TEST_F(Journeys, AClickOnAListEntryJustAfterAnAlertFiresPicksThatEntryAlone) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "1");
  ASSERT_NE(timer, nullptr);
  HWND digits = Children(timer, "Static").at(0);
  PickFromIconMenuWithMouse(program, {{&kFunctionsMenu, "Time"}, {&kTimeMenu, "Change Time"}});
  HWND chooser = program.Find("Keldmark", WS_EX_APPWINDOW);
  ASSERT_NE(chooser, nullptr) << "Change Time did not bring the chooser back";
  std::vector<HWND> combos = Children(chooser, "ComboBox");
  ASSERT_EQ(combos.size(), 3u);
  HWND exit = ChildWithText(chooser, "Button", "Exit");
  ASSERT_NE(exit, nullptr);
  const std::string offsetsBefore = Text(combos[1]);

  // The list opened a little before the alert, with its arrow.
  ASSERT_TRUE(WaitForTheTurnTo(digits, kDefaultOffset + 2));
  RECT box = ScreenRectOf(combos[2]);
  LeftClick({box.right - GetSystemMetrics(SM_CXVSCROLL) / 2 - 1, (box.top + box.bottom) / 2});
  HWND list = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (list = OpenDropDownOf(combos[2])) != nullptr; }, 5000))
      << "the list did not open";
  // The entry over the Exit button, where a click delivered late would land; the first otherwise.
  const RECT exitRect = ScreenRectOf(exit);
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  ASSERT_EQ(static_cast<size_t>(count), OffsetsOffered().size());
  LRESULT index = 0;
  RECT target{};
  for (LRESULT i = 0; i < count; ++i) {
    RECT item{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    POINT corners[2] = {ScreenPoint(list, {item.left, item.top}),
                        ScreenPoint(list, {item.right, item.bottom})};
    RECT screen{corners[0].x, corners[0].y, corners[1].x, corners[1].y}, both{};
    if (i == 0) target = screen;
    if (IntersectRect(&both, &screen, &exitRect)) {
      index = i;
      target = both;
      break;
    }
  }
  // The entries are the offsets of the seconds file, one a line; the list's own text does not
  // cross from the program's process whole under Wine.
  const std::string entry = OffsetsOffered().at(static_cast<size_t>(index));
  SCOPED_TRACE("the entry " + entry);

  ASSERT_TRUE(WaitForDisplay(digits, Display(kDefaultOffset), 5000));
  Sleep(200);
  ASSERT_TRUE(IsWindowVisible(list)) << "the list closed as the alert fired";
  LeftClick({(target.left + target.right) / 2, (target.top + target.bottom) / 2});
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(list); }, 5000)) << "the list stayed open";
  EXPECT_TRUE(WaitFor([&] { return Text(combos[2]) == entry; }, 5000)) << Text(combos[2]);
  EXPECT_FALSE(IsWindowEnabled(combos[2])) << "a one-time offset picked disables its list";

  // Past the alert's end, when the late click used to land: the program runs on, the chooser
  // shows with no frame picked and the persistent offset as it was, the countdown counts.
  EXPECT_FALSE(program.EndsWithin(4000)) << "the program ended";
  EXPECT_TRUE(IsWindowVisible(chooser));
  EXPECT_EQ(Text(combos[0]), "Time Frames");
  EXPECT_EQ(Text(combos[1]), offsetsBefore);
  EXPECT_EQ(ReadBytes(std::string(kConfigDir) + "alertTime.txt"), "20\r\n");
  EXPECT_TRUE(IsWindowVisible(timer));
  ExpectDisplayFollowsTheClock(digits, 1, 2);
}

// The display through one alert, read every 50 ms from 2 s before the default alert to 5 s after:
// every second shows in its turn, each the clock's, and none stands much over its second.
TEST_F(Journeys, TheDisplayShowsEverySecondThroughAnAlert) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND timer = StartCountdown(program, "1");
  ASSERT_NE(timer, nullptr);
  HWND digits = Children(timer, "Static").at(0);
  ASSERT_TRUE(WaitForTheTurnTo(digits, kDefaultOffset + 3));

  struct Sample {
    long long ms;  // from the alert
    std::string text;
  };
  std::vector<Sample> samples;
  bool balloon = false;
  for (;; Sleep(50)) {
    SYSTEMTIME before, after;
    GetLocalTime(&before);
    std::string text = Text(digits);
    GetLocalTime(&after);
    const long long ms = MsFromTheAlert(before);
    if (ms > 5000) break;
    if (ms < -2000) continue;
    samples.push_back({ms, text});
    balloon = balloon || BalloonShows(program);
    EXPECT_TRUE(ShowsTheClock(text, before, after, 1)) << text << " at " << ms << " ms";
  }
  std::string table = "ms from the alert, display\n";
  for (const Sample& s : samples) table += std::to_string(s.ms) + " " + s.text + "\n";
  std::printf("%s", table.c_str());
  ASSERT_FALSE(samples.empty());

  // The seconds whose whole turn lies inside the readings: 22 left down to 16.
  for (int left = kDefaultOffset + 2; left >= kDefaultOffset - 4; --left) {
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(),
                            [&](const Sample& s) { return s.text == Display(left); }))
        << Display(left) << " never showed";
  }
  // How long each text stood: from its first reading to the next text's first.
  for (size_t i = 0, next; i < samples.size(); i = next) {
    for (next = i; next < samples.size() && samples[next].text == samples[i].text;) ++next;
    if (next == samples.size()) break;
    EXPECT_LE(samples[next].ms - samples[i].ms, 1400)
        << samples[i].text << " stood from " << samples[i].ms << " ms";
  }
  EXPECT_TRUE(balloon) << "no alert came";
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
