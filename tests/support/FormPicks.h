// Picks made inside a test program that links the windows: a chooser list's pick and a menu
// command, delivered as the list and the menu report them to their windows.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/Forms.h"
#include "toolkit/Controls.h"
#include "toolkit/Menu.h"
#include "tray/frmMenu.h"

namespace testing_support {

inline void Pick(toolkit::ComboBox& list, const std::string& entry) {
  int index = -1;
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == entry) index = i;
  }
  ASSERT_GE(index, 0) << entry;
  SendMessageA(list.Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageA(GetParent(list.Hwnd()), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(list.Hwnd()), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list.Hwnd()));
}

inline void PickMenu(toolkit::MenuItem frmMenu::*item) {
  frmMenu& menu = forms.MenuWindow();
  SendMessageA(menu.Hwnd(), WM_COMMAND, (menu.*item).Id(), 0);
}

}  // namespace testing_support
