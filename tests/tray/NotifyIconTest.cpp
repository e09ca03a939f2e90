// The countdown window's notification-area icon and its window procedure: the exact records the
// shell is handed, the record size by the shell's version, the tip of a later start, the icon
// brought back to a notification area that started afresh, the hook, and the icon's clicks
// through WindowProc. Two tests talk to the real shell.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Forms.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "support/TestSupport.h"
#include "toolkit/Menu.h"
#include "tray/Module2.h"
#include "tray/NotifyIcon.h"
#include "tray/frmMenu.h"

namespace {

using testing_support::ScratchConfigDir;
using Bytes = std::array<uint8_t, 504>;

uint32_t U32(const void* handle) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle));
}

void Put32(Bytes& b, size_t offset, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) b[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t Get32(const Bytes& b, size_t offset) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b[offset + i]) << (8 * i);
  return v;
}

// The add record as the shell must see it; the tip text is what precedes the NUL.
Bytes AddBytes(uint32_t size, HWND window, HICON icon, const std::string& tipText) {
  Bytes b{};
  Put32(b, 0, size);
  Put32(b, 4, U32(window));
  Put32(b, 8, 999);
  Put32(b, 12, 7);
  Put32(b, 16, 1025);
  Put32(b, 20, U32(icon));
  for (size_t i = 0; i < 128; ++i) b[24 + i] = ' ';
  std::memcpy(&b[24], tipText.data(), tipText.size());
  b[24 + tipText.size()] = 0;
  Put32(b, 152, 2);
  Put32(b, 416, 3);
  return b;
}

Bytes RemoveBytes(uint32_t size, HWND window) {
  Bytes b{};
  Put32(b, 0, size);
  Put32(b, 4, U32(window));
  Put32(b, 8, 999);
  return b;
}

// Empty when equal; otherwise the first differing offsets.
std::string Diff(const Bytes& want, const Bytes& got) {
  std::string out;
  int shown = 0;
  for (size_t i = 0; i < want.size() && shown < 12; ++i) {
    if (want[i] == got[i]) continue;
    char line[48];
    std::snprintf(line, sizeof line, "@%u want %02x got %02x; ", static_cast<unsigned>(i), want[i],
                  got[i]);
    out += line;
    ++shown;
  }
  return out;
}

// Stands in for the shell and keeps the icons it was given, as the shell does: an add of an icon
// that is already there fails, and so do a modify and a remove of one that is not.
struct FakeShell {
  struct Call {
    DWORD message;
    Bytes bytes;
  };
  std::vector<Call> calls;
  std::map<std::pair<uint32_t, uint32_t>, std::string> icons;  // (window, id) -> tip
  bool refusesAdds = false;  // a shell that will not take the icon at all

  BOOL Notify(DWORD message, const void* record) {
    Call call{message, {}};
    std::memcpy(call.bytes.data(), record, call.bytes.size());
    calls.push_back(call);
    const auto key = std::make_pair(Get32(call.bytes, 4), Get32(call.bytes, 8));
    const char* tip = reinterpret_cast<const char*>(&call.bytes[24]);
    switch (message) {
      case 0:
        if (refusesAdds || icons.count(key)) return FALSE;
        icons[key] = std::string(tip, strnlen(tip, 128));
        return TRUE;
      case 1:
        if (!icons.count(key)) return FALSE;
        icons[key] = std::string(tip, strnlen(tip, 128));
        return TRUE;
      case 2:
        return icons.erase(key) ? TRUE : FALSE;
      case 4:
        return icons.count(key) ? TRUE : FALSE;
    }
    return FALSE;
  }
};

LONG_PTR ProcOf(HWND h) { return GetWindowLongPtrA(h, GWLP_WNDPROC); }

std::string CaptionOf(HWND h) {
  char text[256] = {};
  GetWindowTextA(h, text, sizeof text);
  return text;
}

class TrayIcon : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteDefaults();
    tray::SetNotifyCallForTesting([this](DWORD m, const void* r) { return shell.Notify(m, r); });
    tray::SetShellVersionForTesting([this] { return shellVersion; });
  }
  void TearDown() override {
    forms.Reset();
    EXPECT_EQ(OldWindowProc, nullptr) << "the countdown window's unload puts its procedure back";
    tray::SetNotifyCallForTesting(nullptr);
    tray::SetShellVersionForTesting(nullptr);
    toolkit::SetPopupHook(nullptr);
  }

  // What a start does for the icon: the chooser holds the frame, the countdown window adds.
  frmTimer& StartWith(const std::string& frame) {
    forms.get<frmStart>().Combo1.SetText(frame);
    ShellTrayAdd();
    return forms.get<frmTimer>();
  }
  HICON ChooserIcon() { return forms.get<frmStart>().Icon(); }

  ScratchConfigDir dir;
  FakeShell shell;
  std::optional<int16_t> shellVersion = 6;
};

TEST_F(TrayIcon, AddHandsTheShellTheWholeRecordThenAsksForVersion3AndHooks) {
  frmTimer& timer = StartWith("15");
  ASSERT_EQ(shell.calls.size(), 2u);
  const Bytes want = AddBytes(504, timer.Hwnd(), ChooserIcon(), "15 Minute Timer");
  EXPECT_EQ(shell.calls[0].message, 0u);
  EXPECT_EQ(Diff(want, shell.calls[0].bytes), "");
  EXPECT_EQ(shell.calls[1].message, 4u);
  EXPECT_EQ(Diff(want, shell.calls[1].bytes), "");
  EXPECT_NE(ChooserIcon(), nullptr);

  EXPECT_EQ(ProcOf(timer.Hwnd()), reinterpret_cast<LONG_PTR>(&WindowProc));
  EXPECT_NE(OldWindowProc, nullptr);
  EXPECT_NE(OldWindowProc, &WindowProc);
}

TEST_F(TrayIcon, RemoveHandsTheShellOnlyTheIdentityAndTheUnloadUnhooks) {
  HWND h = StartWith("15").Hwnd();
  shell.calls.clear();
  forms.unload<frmTimer>();
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].message, 2u);
  EXPECT_EQ(Diff(RemoveBytes(504, h), shell.calls[0].bytes), "");
  EXPECT_TRUE(shell.icons.empty());
  EXPECT_EQ(OldWindowProc, nullptr);
}

TEST_F(TrayIcon, WithoutAnAddTheUnloadStepsLeaveTheProcedureAlone) {
  // No countdown window: nothing is asked of the shell, and nothing is loaded.
  ShellTrayRemove();
  Unhook();
  EXPECT_TRUE(shell.calls.empty());
  EXPECT_EQ(forms.loaded<frmTimer>(), nullptr);

  // A countdown window only loaded unseen: the remove goes out (the shell finds no icon), and
  // the window keeps the procedure it had.
  frmTimer& timer = forms.get<frmTimer>();
  const LONG_PTR before = ProcOf(timer.Hwnd());
  ShellTrayRemove();
  Unhook();
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].message, 2u);
  EXPECT_EQ(Diff(RemoveBytes(504, timer.Hwnd()), shell.calls[0].bytes), "");
  EXPECT_EQ(ProcOf(timer.Hwnd()), before);
  EXPECT_EQ(OldWindowProc, nullptr);
}

TEST_F(TrayIcon, TheTipAlwaysEndsInANulWithinWhatTheShellReads) {
  const std::string minute = " Minute Timer";  // 13 characters
  struct Case {
    size_t frameLength;
    int16_t shell;
    size_t kept;  // characters of frame + " Minute Timer" before the NUL
  } cases[] = {
      {2, 6, 15},     // "15 Minute Timer", then the NUL and blanks
      {114, 6, 127},  // just fits with its NUL
      {115, 6, 127},  // one too many: cut so the NUL still fits
      {200, 5, 127},  // far too long, on the 488-byte record
      {50, 4, 63},    // the small record shows the shell 64 bytes of tip: this fits
      {51, 4, 63},    // and this is cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frame of " + std::to_string(c.frameLength) + ", shell " +
                 std::to_string(c.shell));
    shellVersion = c.shell;
    const std::string frame = c.frameLength == 2 ? "15" : std::string(c.frameLength, '4');
    frmTimer& timer = StartWith(frame);
    ASSERT_FALSE(shell.calls.empty());
    const uint32_t size = c.shell == 6 ? 504 : c.shell == 5 ? 488 : 88;
    const std::string tip = (frame + minute).substr(0, c.kept);
    EXPECT_EQ(Diff(AddBytes(size, timer.Hwnd(), ChooserIcon(), tip), shell.calls[0].bytes), "");
    forms.unload<frmTimer>();
    shell.calls.clear();
  }
}

TEST_F(TrayIcon, TheRecordSizeFollowsTheShellsMajorVersionOncePerWindow) {
  struct Case {
    std::optional<int16_t> major;
    uint32_t size;
  } cases[] = {{6, 504}, {10, 504}, {5, 488}, {4, 88}, {std::nullopt, 88}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.major ? "shell " + std::to_string(*c.major) : "no version information");
    shellVersion = c.major;
    forms.get<frmTimer>();
    EXPECT_EQ(NotifyIconDataSize(), 0);  // a fresh window has not chosen yet
    StartWith("15");
    ASSERT_EQ(shell.calls.size(), 2u);
    EXPECT_EQ(Get32(shell.calls[0].bytes, 0), c.size);
    EXPECT_EQ(NotifyIconDataSize(), static_cast<int32_t>(c.size));
    forms.unload<frmTimer>();
    ASSERT_EQ(shell.calls.size(), 3u);
    EXPECT_EQ(Get32(shell.calls[2].bytes, 0), c.size);
    shell.calls.clear();
  }

  // Chosen once: the same window keeps its size even if the answer would now differ.
  shellVersion = 6;
  StartWith("15");
  shellVersion = 4;
  ShellTrayRemove();
  EXPECT_EQ(Get32(shell.calls.back().bytes, 0), 504u);
  EXPECT_TRUE(IsShellVersion(4));
  EXPECT_FALSE(IsShellVersion(5));
}

TEST_F(TrayIcon, ALaterStartGivesTheIconItsTipWithTheSameRecordAndHooksOnce) {
  struct Case {
    int16_t shell;
    uint32_t size;
  } cases[] = {{6, 504}, {4, 88}};
  for (const Case& c : cases) {
    SCOPED_TRACE("shell " + std::to_string(c.shell));
    shellVersion = c.shell;
    HWND h = StartWith("15").Hwnd();
    const WNDPROC hooked = OldWindowProc;
    StartWith("30");
    // The add and its set-version; then the refused second add and the modify of the tip, with
    // the record the add would have had, and no set-version or hook after them.
    const Bytes want = AddBytes(c.size, h, ChooserIcon(), "30 Minute Timer");
    ASSERT_EQ(shell.calls.size(), 4u);
    EXPECT_EQ(shell.calls[2].message, 0u);
    EXPECT_EQ(Diff(want, shell.calls[2].bytes), "");
    EXPECT_EQ(shell.calls[3].message, 1u);
    EXPECT_EQ(Diff(want, shell.calls[3].bytes), "");
    ASSERT_EQ(shell.icons.size(), 1u);
    EXPECT_EQ(shell.icons.begin()->second, "30 Minute Timer");
    EXPECT_EQ(OldWindowProc, hooked);
    EXPECT_EQ(ProcOf(h), reinterpret_cast<LONG_PTR>(&WindowProc));
    SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("still answering"));
    EXPECT_EQ(CaptionOf(h), "still answering");

    // Closing the countdown window removes the icon; the next start adds it with its own tip.
    forms.unload<frmTimer>();
    StartWith("45");
    ASSERT_EQ(shell.icons.size(), 1u);
    EXPECT_EQ(shell.icons.begin()->second, "45 Minute Timer");
    forms.unload<frmTimer>();
    shell.calls.clear();
  }
}

TEST_F(TrayIcon, AnAddTheShellRefusesWithoutAnIconUpChangesNothing) {
  shell.refusesAdds = true;
  HWND h = StartWith("15").Hwnd();
  const LONG_PTR before = ProcOf(h);
  StartWith("30");
  ASSERT_EQ(shell.calls.size(), 2u);
  EXPECT_EQ(shell.calls[0].message, 0u);
  EXPECT_EQ(shell.calls[1].message, 0u);
  EXPECT_EQ(OldWindowProc, nullptr);
  EXPECT_EQ(ProcOf(h), before);
}

// Tells every top-level window, as the shell does, that the notification area is new and empty.
void BroadcastTaskbarCreated() {
  ASSERT_NE(tray::TaskbarCreatedMessage(), 0u);
  PostMessageA(HWND_BROADCAST, tray::TaskbarCreatedMessage(), 0, 0);
  testing_support::PumpFor(100);
}

TEST_F(TrayIcon, ANewNotificationAreaGetsTheIconBackAsItLastWasWhileItIsUp) {
  StartWith("15");
  frmTimer& timer = StartWith("30");
  HWND h = timer.Hwnd();
  const WNDPROC hooked = OldWindowProc;
  ASSERT_FALSE(timer.Visible());
  shell.icons.clear();  // the notification area started afresh without us
  shell.calls.clear();

  BroadcastTaskbarCreated();
  ASSERT_EQ(shell.calls.size(), 2u);
  const Bytes want = AddBytes(504, h, ChooserIcon(), "30 Minute Timer");
  EXPECT_EQ(shell.calls[0].message, 0u);
  EXPECT_EQ(Diff(want, shell.calls[0].bytes), "");
  EXPECT_EQ(shell.calls[1].message, 4u);
  EXPECT_EQ(Diff(want, shell.calls[1].bytes), "");
  ASSERT_EQ(shell.icons.size(), 1u);
  EXPECT_EQ(shell.icons.begin()->second, "30 Minute Timer");
  EXPECT_EQ(OldWindowProc, hooked);
  // The hidden countdown window has its way back: the icon's click shows it.
  SendMessageA(h, 1025, 0, 514);
  EXPECT_TRUE(timer.Visible());

  // An icon that was removed stays away.
  ShellTrayRemove();
  shell.calls.clear();
  BroadcastTaskbarCreated();
  EXPECT_TRUE(shell.calls.empty());
  EXPECT_TRUE(shell.icons.empty());
}

TEST_F(TrayIcon, ANewNotificationAreaAddsNothingForAWindowThatNeverHadTheIcon) {
  // Loaded unseen and never started: no WindowProc, no icon to bring back.
  forms.get<frmTimer>();
  BroadcastTaskbarCreated();
  // An add the shell refused leaves no icon up either.
  shell.refusesAdds = true;
  StartWith("15");
  shell.calls.clear();
  BroadcastTaskbarCreated();
  EXPECT_TRUE(shell.calls.empty());
  EXPECT_TRUE(shell.icons.empty());
}

TEST_F(TrayIcon, HookAndUnhookAreIdempotentWhenTheShellDropsTheIcon) {
  HWND h = StartWith("15").Hwnd();
  const WNDPROC replaced = OldWindowProc;
  ASSERT_NE(replaced, nullptr);

  shell.icons.clear();  // the shell rebuilt the notification area without us
  StartWith("30");
  EXPECT_EQ(shell.icons.size(), 1u);
  EXPECT_EQ(OldWindowProc, replaced);
  Hook(h);
  EXPECT_EQ(OldWindowProc, replaced);
  // Were WindowProc its own predecessor, this would never come back.
  SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("still answering"));
  EXPECT_EQ(CaptionOf(h), "still answering");

  Unhook();
  Unhook();
  EXPECT_EQ(OldWindowProc, nullptr);
  EXPECT_EQ(ProcOf(h), reinterpret_cast<LONG_PTR>(replaced));
}

// Sits below WindowProc as the procedure it replaced, and writes down what reaches it.
std::vector<UINT> g_reached;
WNDPROC g_formProc = nullptr;
LRESULT CALLBACK Recorder(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  g_reached.push_back(msg);
  return CallWindowProcA(g_formProc, h, msg, wp, lp);
}
bool Reached(UINT msg) {
  for (UINT m : g_reached) {
    if (m == msg) return true;
  }
  return false;
}

TEST_F(TrayIcon, WindowProcHandlesTheIconsMessageAndPassesEverythingElseOn) {
  HWND h = forms.get<frmTimer>().Hwnd();
  g_formProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Recorder)));
  frmTimer& timer = StartWith("15");
  ASSERT_EQ(OldWindowProc, &Recorder);
  ASSERT_FALSE(timer.Visible());
  g_reached.clear();

  SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Renamed"));
  EXPECT_TRUE(Reached(WM_SETTEXT));
  EXPECT_EQ(CaptionOf(h), "Renamed");

  // Presses, double clicks, moves and the other buttons do nothing.
  for (LPARAM report : {512, 513, 515, 516, 518, 519, 520, 521, 0}) {
    SCOPED_TRACE(report);
    EXPECT_EQ(SendMessageA(h, 1025, 0, report), 0);
    EXPECT_FALSE(timer.Visible());
  }
  // Each left button up toggles once.
  EXPECT_EQ(SendMessageA(h, 1025, 0, 514), 0);
  EXPECT_TRUE(timer.Visible());
  EXPECT_EQ(SendMessageA(h, 1025, 0, 513), 0);
  EXPECT_TRUE(timer.Visible());
  EXPECT_EQ(SendMessageA(h, 1025, 7, 514), 0);
  EXPECT_FALSE(timer.Visible());
  EXPECT_FALSE(Reached(1025));

  // Another window's 1025 is not the icon's: it goes on, and the countdown window stays put.
  WindowProc(forms.get<frmStart>().Hwnd(), 1025, 0, 514);
  EXPECT_TRUE(Reached(1025));
  EXPECT_FALSE(timer.Visible());
}

void CALLBACK DismissMenu(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  EndMenu();
}

TEST_F(TrayIcon, ARightClickPopsUpTheMenuOwnedByTheMenuWindowAndKeepsTheWindowHidden) {
  frmTimer& timer = StartWith("15");
  ASSERT_FALSE(timer.Visible());
  HMENU shown = nullptr;
  HWND owner = nullptr;
  HWND foreground = nullptr;
  toolkit::SetPopupHook([&](HMENU menu, HWND over) {
    shown = menu;
    owner = over;
    foreground = GetForegroundWindow();
    SetTimer(nullptr, 0, 100, &DismissMenu);
  });
  EXPECT_EQ(SendMessageA(timer.Hwnd(), 1025, 0, 517), 0);
  EXPECT_EQ(shown, forms.MenuWindow().mnuFunctions.Handle());
  EXPECT_EQ(owner, forms.MenuWindow().Hwnd());
  EXPECT_EQ(foreground, timer.Hwnd());
  EXPECT_FALSE(timer.Visible());
}

// The real shell, as far as the virtual display's notification area goes.
class RealShell : public ::testing::Test {
 protected:
  void SetUp() override { dir.WriteDefaults(); }
  void TearDown() override {
    tray::SetNotifyCallForTesting(nullptr);
    forms.Reset();
  }
  ScratchConfigDir dir;
};

TEST_F(RealShell, AddsTheIconOnceAndRemovesIt) {
  forms.get<frmStart>().Combo1.SetText("15");
  ShellTrayAdd();
  frmTimer& timer = forms.get<frmTimer>();
  // Any shell of this century is 6 or later: the real version read picks the whole record.
  EXPECT_EQ(NotifyIconDataSize(), 504);
  // The hook follows only an add that the shell accepted.
  EXPECT_EQ(ProcOf(timer.Hwnd()), reinterpret_cast<LONG_PTR>(&WindowProc));

  const tray::NotifyRecord add =
      tray::AddRecord(504, timer.Hwnd(), forms.get<frmStart>().Icon(), "15 Minute Timer");
  EXPECT_FALSE(tray::NotifyShell(0, add)) << "the shell refuses a second add of the same icon";
  ShellTrayRemove();
  EXPECT_TRUE(tray::NotifyShell(0, add)) << "once removed, the icon can be added again";
  EXPECT_TRUE(tray::NotifyShell(2, tray::RemoveRecord(504, timer.Hwnd())));
  EXPECT_FALSE(tray::NotifyShell(2, tray::RemoveRecord(504, timer.Hwnd())));
}

TEST_F(RealShell, TakesTheNewTipOfALaterStartAndTheIconBackAfterARestart) {
  std::vector<std::pair<DWORD, BOOL>> answers;
  tray::SetNotifyCallForTesting([&answers](DWORD message, const void* record) {
    const BOOL answer =
        Shell_NotifyIconA(message, static_cast<NOTIFYICONDATAA*>(const_cast<void*>(record)));
    answers.emplace_back(message, answer);
    return answer;
  });
  frmStart& chooser = forms.get<frmStart>();
  chooser.Combo1.SetText("15");
  ShellTrayAdd();
  chooser.Combo1.SetText("30");
  ShellTrayAdd();
  using Answers = std::vector<std::pair<DWORD, BOOL>>;
  EXPECT_EQ(answers, (Answers{{0, TRUE}, {4, TRUE}, {0, FALSE}, {1, TRUE}}));

  // The icon lost as a restarting shell loses it, then the shell's word that it is back.
  HWND h = forms.get<frmTimer>().Hwnd();
  tray::SetNotifyCallForTesting(nullptr);
  ASSERT_TRUE(tray::NotifyShell(2, tray::RemoveRecord(504, h)));
  BroadcastTaskbarCreated();
  const tray::NotifyRecord add = tray::AddRecord(504, h, chooser.Icon(), "30 Minute Timer");
  EXPECT_FALSE(tray::NotifyShell(0, add)) << "the icon is there again";
}

}  // namespace
