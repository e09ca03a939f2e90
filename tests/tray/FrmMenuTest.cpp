// The Functions menu: its tree through the real menu handle, the marks and toggles, and the
// popup itself.
#include <gtest/gtest.h>

#include "app/Forms.h"
#include "support/TestSupport.h"
#include "tray/frmMenu.h"

namespace {

// Walks a menu handle into lines "depth caption [flags]".
void Walk(HMENU menu, int depth, std::vector<std::string>& out) {
  int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) {
    MENUITEMINFOA info = {};
    char text[128] = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
    info.dwTypeData = text;
    // Going in, cch is the size of the buffer; coming back, it is the length of the text. That is
    // why it is set afresh for each item.
    info.cch = sizeof text;
    GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
    std::string line = std::string(static_cast<size_t>(depth) * 2, ' ');
    line += (info.fType & MFT_SEPARATOR) ? "-" : text;
    if (info.fState & MFS_CHECKED) line += " [checked]";
    // Gray is left out for a separator, so the wanted list can hold a bare dash whatever state the
    // separator reports.
    if ((info.fState & MFS_GRAYED) && !(info.fType & MFT_SEPARATOR)) line += " [grayed]";
    if (info.fState & MFS_DEFAULT) line += " [default]";
    out.push_back(line);
    // The line of a popup goes in before those of its items, which sit two blanks deeper per
    // level: "Re Apend", at depth 2, gets four.
    if (info.hSubMenu) Walk(info.hSubMenu, depth + 1, out);
  }
}

// TearDown resets forms before the members are destroyed, so the windows unload while the scratch
// directory object still exists.
class FunctionsMenu : public ::testing::Test {
 protected:
  void TearDown() override { forms.Reset(); }
  testing_support::ScratchConfigDir dir;
};

TEST_F(FunctionsMenu, TheTreeAsItPopsUp) {
  std::vector<std::string> got;
  Walk(forms.MenuWindow().mnuFunctions.Handle(), 0, got);
  const std::vector<std::string> want = {
      "Tray",
      "-",
      "Time",
      "  Refresh Time",
      "  -",
      "  Change Time",
      "  -",
      "  Reference Time",
      "-",
      "Window",
      "  Colors",
      "    Re Apend",
      "    Emergency Fix",
      "  -",
      "  On Top",
      "  Normal",
      "-",
      "Alerts",
      "  Settings",
      "    Disable Balloon",
      "    Disable Sound",
      "    Disable Colors",
      "  Test",
      "    Test Balloon",
      "    Test Sound",
      "    Test Colors",
      "    Test Alerts",
      "  -",
      "  Current Time",
      "-",
      "Config",
      "  Control Panel",
      "  -",
      "  Minutes Array",
      "  Seconds Array",
      "  -",
      "  Change Sound",
      "-",
      "Help",
      "  About",
      "  FAQ",
      "  Visit Website",
      "-",
      "Exit",
  };
  EXPECT_EQ(got, want);
  frmMenu& m = forms.MenuWindow();
  EXPECT_EQ(m.Caption(), "Form3");
  EXPECT_FALSE(m.Visible());
}

TEST_F(FunctionsMenu, EachToggleFlipsOnlyItsOwnMarkAndWritesNothing) {
  frmMenu& m = forms.MenuWindow();
  // The first three stand in the order of the Settings popup, so one index serves both this array
  // and the menu position. On Top and Normal are only watched for a change.
  toolkit::MenuItem* marks[] = {&m.mnuDisBalloon, &m.mnuDisSound, &m.mnuDisColors, &m.mnuOnTop,
                                &m.mnuNormal};
  auto state = [&] {
    std::vector<bool> s;
    for (auto* item : marks) s.push_back(item->Checked());
    return s;
  };
  EXPECT_EQ(state(), std::vector<bool>(5, false));
  // GetSubMenu counts separators too: Tray 0, dash 1, Time 2, dash 3, Window 4, dash 5, Alerts 6.
  // Settings is item 0 of Alerts. Moving an entry in the tree means changing these numbers.
  HMENU settings = GetSubMenu(GetSubMenu(m.mnuFunctions.Handle(), 6), 0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(marks[i]->Caption());
    // A pick arrives at the owner window as WM_COMMAND with the item's id.
    SendMessageA(m.Hwnd(), WM_COMMAND, marks[i]->Id(), 0);
    std::vector<bool> want(5, false);
    want[static_cast<size_t>(i)] = true;
    EXPECT_EQ(state(), want);
    // The native menu is asked as well, since a mark kept only in the item object would not be
    // drawn.
    EXPECT_TRUE(GetMenuState(settings, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED);
    SendMessageA(m.Hwnd(), WM_COMMAND, marks[i]->Id(), 0);
    EXPECT_EQ(state(), std::vector<bool>(5, false));
    EXPECT_FALSE(GetMenuState(settings, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED);
  }
  // This fixture writes no default files, so a file saved by a toggle would show here.
  EXPECT_TRUE(dir.Snapshot().empty());
}

TEST_F(FunctionsMenu, TheOnTopPairIsNeverCheckedTogether) {
  frmMenu& m = forms.MenuWindow();
  // The repeated false catches a setter that flips the marks instead of setting them.
  for (bool onTop : {true, false, false, true}) {
    m.SetOnTopMarks(onTop);
    EXPECT_EQ(m.mnuOnTop.Checked(), onTop);
    EXPECT_EQ(m.mnuNormal.Checked(), !onTop);
  }
}

TEST_F(FunctionsMenu, MarksStartUncheckedAgainAfterAnUnload) {
  forms.MenuWindow().mnuDisSound.SetChecked(true);
  forms.unload<frmMenu>();
  EXPECT_FALSE(forms.MenuWindow().mnuDisSound.Checked());
}

void CALLBACK DismissMenu(HWND, UINT, UINT_PTR id, DWORD) {
  // A thread timer repeats until it is killed, so it goes before the menu is ended.
  KillTimer(nullptr, id);
  EndMenu();
}

class Owner : public toolkit::Form {
 public:
  Owner() {
    caption_ = "Owner";
    SetDesignBounds(1500, 1500, 3000, 2000);
  }
};

TEST_F(FunctionsMenu, PopsUpOverAnyWindowAtTheMouseAndReturnsWhenDismissed) {
  Owner& owner = forms.get<Owner>();
  owner.Show();
  SetCursorPos(200, 150);
  HMENU shown = nullptr;
  HWND shownOver = nullptr;
  toolkit::SetPopupHook([&](HMENU menu, HWND over) {
    shown = menu;
    shownOver = over;
    // Dismiss it from a timer once the menu's own loop runs.
    SetTimer(nullptr, 0, 200, &DismissMenu);
  });
  ULONGLONG start = GetTickCount64();
  ShowFunctionsMenu(owner);
  // The hook holds references to shown and shownOver, so it must be cleared before this function
  // returns.
  toolkit::SetPopupHook(nullptr);
  EXPECT_EQ(shown, forms.MenuWindow().mnuFunctions.Handle());
  EXPECT_EQ(shownOver, owner.Hwnd());
  // The timer is set for 200 ms; asking for 150 leaves room for the coarse steps of the tick
  // count.
  EXPECT_GE(GetTickCount64() - start, 150u);  // it stayed up until the timer closed it
  EXPECT_LT(GetTickCount64() - start, 5000u);
}

}  // namespace
