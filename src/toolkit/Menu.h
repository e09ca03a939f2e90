// Menus with check marks, popped up over any window. A MenuItem with children is a submenu; a
// caption of "-" is a separator. A pick runs the item's Click, whichever window owned the popup.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Handles.h"

namespace toolkit {

class MenuItem {
 public:
  MenuItem(std::string name, std::string caption);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  bool IsSeparator() const { return caption_ == "-"; }
  UINT Id() const { return id_; }

  bool Checked() const { return checked_; }
  void SetChecked(bool c);
  bool Enabled() const { return enabled_; }

  // Adds a child; this item becomes a submenu.
  void Add(MenuItem& child);

  // The popup menu of a submenu item, built on first use.
  HMENU Handle();

  // Pops this submenu up over owner at the mouse (TPM_LEFTALIGN, TPM_TOPALIGN, TPM_LEFTBUTTON:
  // top-left at the pointer, left button picks) and returns when it closes. The pick arrives at
  // owner as WM_COMMAND.
  void Popup(HWND owner);

  std::function<void()> Click;

  // Runs the Click of the item with this command id; false when no item has it.
  static bool Dispatch(UINT id);

 private:
  void Build();

  std::string name_;
  std::string caption_;
  UINT id_;
  bool checked_ = false;
  bool enabled_ = true;
  std::vector<MenuItem*> children_;
  MenuItem* parentItem_ = nullptr;
  UniqueMenu menu_;  // owned only by the top of a tree; submenus are destroyed with it
  HMENU handle_ = nullptr;
};

// Tests dismiss a popup menu from a timer; they set a hook that runs when one opens.
using PopupHook = std::function<void(HMENU menu, HWND owner)>;
void SetPopupHook(PopupHook hook);

}  // namespace toolkit
