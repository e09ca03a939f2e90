// Popup menus that are built again and again in one run: their command ids stay within the
// 16 bits a pick travels in, and a pick made in the menu's own loop still reaches its item.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "toolkit/Menu.h"
#include "toolkit/Registry.h"

namespace {

// A menu about the size of the Functions menu: one popup holding 44 items.
struct Tree {
  Tree() : top("top", "Functions") {
    for (int i = 0; i < 44; ++i) {
      items.push_back(std::make_unique<toolkit::MenuItem>("item" + std::to_string(i),
                                                          "Item " + std::to_string(i)));
      top.Add(*items.back());
    }
  }
  std::vector<UINT> Ids() const {
    std::vector<UINT> out{top.Id()};
    for (const auto& item : items) out.push_back(item->Id());
    return out;
  }
  toolkit::MenuItem top;
  std::vector<std::unique_ptr<toolkit::MenuItem>> items;
};

class Owner : public toolkit::Form {
 public:
  Owner() { caption_ = "Menu owner"; }
};

// Picks the popup's first item the way the keyboard does, from inside the menu's own loop.
void CALLBACK PickFirstItem(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  const DWORD thread = GetCurrentThreadId();
  PostThreadMessageA(thread, WM_KEYDOWN, VK_DOWN, 0);
  PostThreadMessageA(thread, WM_KEYDOWN, VK_RETURN, 0);
}

TEST(MenuIds, ARebuiltMenuTakesTheSameIdsAndAPickWorksAfterThousandsOfRebuilds) {
  toolkit::Registry registry;
  std::vector<UINT> first;
  {
    Tree tree;
    first = tree.Ids();
  }
  EXPECT_EQ(std::set<UINT>(first.begin(), first.end()).size(), first.size());
  {
    Tree again;
    EXPECT_EQ(again.Ids(), first);
  }

  // Far more rebuilds than 16 bits of ids would hold had each taken new ones.
  for (int i = 0; i < 2000; ++i) Tree tree;

  // Two trees alive at once get ids of their own.
  Tree other;
  Tree tree;
  for (UINT id : tree.Ids()) {
    EXPECT_LE(id, 0xFFFFu);
    for (UINT mine : other.Ids()) ASSERT_NE(id, mine);
  }

  std::vector<std::string> picked;
  for (const auto& item : tree.items)
    item->Click = [&picked, &item] { picked.push_back(item->Name()); };
  for (const auto& item : other.items) item->Click = [&picked] { picked.push_back("other tree"); };
  Owner& owner = registry.get<Owner>();
  owner.Show();
  SetForegroundWindow(owner.Hwnd());
  toolkit::SetPopupHook([](HMENU, HWND) { SetTimer(nullptr, 0, 100, &PickFirstItem); });
  tree.top.Popup(owner.Hwnd());
  toolkit::SetPopupHook(nullptr);
  testing_support::PumpFor(100);  // the pick arrives at the owner as a posted command
  EXPECT_EQ(picked, std::vector<std::string>{"item0"});
  registry.Reset();
}

}  // namespace
