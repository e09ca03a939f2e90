// Popup menus built from MenuItem trees; a pick is routed by command id to the item's Click.
#include "toolkit/Menu.h"

#include <map>

namespace toolkit {
namespace {

std::map<UINT, MenuItem*>& Items() {
  static std::map<UINT, MenuItem*> items;
  return items;
}

// Command ids travel in the low word of WM_COMMAND, so they must stay within 16 bits however
// often a menu is rebuilt. An item takes the lowest id that no living item holds: a tree built
// again after its predecessor went gets the same ids, and the range never runs out.
constexpr UINT kFirstId = 40000;

UINT NextId() {
  UINT id = kFirstId;
  for (auto it = Items().lower_bound(kFirstId); it != Items().end() && it->first == id; ++it) {
    ++id;
  }
  return id;
}

PopupHook g_popupHook;

}  // namespace

MenuItem::MenuItem(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)), id_(NextId()) {
  Items()[id_] = this;
}

MenuItem::~MenuItem() { Items().erase(id_); }

void MenuItem::Add(MenuItem& child) {
  child.parentItem_ = this;
  children_.push_back(&child);
}

void MenuItem::SetChecked(bool c) {
  checked_ = c;
  if (parentItem_ && parentItem_->handle_) {
    CheckMenuItem(parentItem_->handle_, id_, MF_BYCOMMAND | (c ? MF_CHECKED : MF_UNCHECKED));
  }
}

void MenuItem::Build() {
  handle_ = CreatePopupMenu();
  for (MenuItem* child : children_) {
    if (child->IsSeparator()) {
      AppendMenuA(handle_, MF_SEPARATOR, 0, nullptr);
    } else if (!child->children_.empty()) {
      child->Build();
      AppendMenuA(handle_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(child->handle_),
                  child->caption_.c_str());
    } else {
      UINT flags = MF_STRING | (child->checked_ ? MF_CHECKED : MF_UNCHECKED) |
                   (child->enabled_ ? MF_ENABLED : MF_GRAYED);
      AppendMenuA(handle_, flags, child->id_, child->caption_.c_str());
    }
  }
}

HMENU MenuItem::Handle() {
  if (!handle_) {
    Build();
    // A submenu is destroyed with the menu that holds it; only the top owns its handle.
    if (!parentItem_) menu_.reset(handle_);
  }
  return handle_;
}

void MenuItem::Popup(HWND owner) {
  HMENU menu = Handle();
  POINT pt;
  GetCursorPos(&pt);
  if (g_popupHook) g_popupHook(menu, owner);
  constexpr UINT kFlags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON;
  static_assert(kFlags == 0, "the popup's flags are all the defaults");
  TrackPopupMenu(menu, kFlags, pt.x, pt.y, 0, owner, nullptr);
}

bool MenuItem::Dispatch(UINT id) {
  auto it = Items().find(id);
  if (it == Items().end()) return false;
  if (it->second->Click) {
    auto click = it->second->Click;
    click();
  }
  return true;
}

void SetPopupHook(PopupHook hook) { g_popupHook = std::move(hook); }

}  // namespace toolkit
