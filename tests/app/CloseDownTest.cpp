// The two exits against the program's list of its windows: each closes every window there is,
// once, and with every window loaded leaves none of them, nor any other, loaded behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/CloseDowns.h"
#include "app/Forms.h"
#include "app/Windows.h"
#include "countdown/Balloon.h"
#include "countdown/frmReference.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "settings/frmAbout.h"
#include "settings/frmControlP.h"
#include "settings/frmFAQ.h"
#include "settings/frmMinE.h"
#include "settings/frmSecE.h"
#include "settings/frmSound.h"
#include "startup/frmLoad.h"
#include "startup/frmOops.h"
#include "startup/frmSplash.h"
#include "support/TestSupport.h"
#include "tray/NotifyIcon.h"
#include "tray/frmMenu.h"

namespace {

// One window of the program's list: its name, the close-down step that unloads it, its load, and
// whether it is loaded.
struct Listed {
  std::string name;
  app::UnloadStep unload;
  void (*load)();
  bool (*loaded)();
};

// The class name without the length the compiler puts before it.
std::string NameOf(const std::type_info& type) {
  std::string name = type.name();
  return name.substr(name.find_first_not_of("0123456789"));
}

template <class... Windows>
std::vector<Listed> Each(app::WindowList<Windows...>) {
  return {Listed{NameOf(typeid(Windows)), &app::UnloadWindow<Windows>, [] { forms.get<Windows>(); },
                 [] { return forms.loaded<Windows>() != nullptr; }}...};
}

const std::vector<Listed> kEveryWindow = Each(app::AllWindows{});

struct Exit {
  const char* name;
  const app::CloseDown& steps;
};
const Exit kExits[] = {{"the chooser's Exit", app::kChooserExit},
                       {"the menu's Exit", app::kMenuExit}};

class CloseDowns : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteDefaults();
    tray::SetNotifyCallForTesting([](DWORD, const void*) { return TRUE; });
  }
  void TearDown() override {
    forms.Reset();
    tray::SetNotifyCallForTesting(nullptr);
  }

  testing_support::ScratchConfigDir dir;
  testing_support::FakeClock clock;
  testing_support::MsgBoxRecorder boxes;
};

TEST_F(CloseDowns, EachExitClosesEveryWindowOfTheProgramOnce) {
  for (const Exit& exit : kExits) {
    SCOPED_TRACE(exit.name);
    for (const Listed& window : kEveryWindow) {
      EXPECT_EQ(std::count(exit.steps.begin(), exit.steps.end(), window.unload), 1) << window.name;
    }
    // Nothing that the list does not know either.
    EXPECT_EQ(exit.steps.size(), kEveryWindow.size());
  }
}

// The two exits close the same windows in orders of their own, and each keeps its order: the
// chooser's Exit closes the repair window before the alert-seconds editor and the menu and the
// balloon before the chooser; the menu's Exit the other way round in both places.
TEST_F(CloseDowns, EachExitClosesTheWindowsInItsOwnOrder) {
  const struct {
    const Exit& exit;
    std::vector<std::string> order;
  } cases[] = {
      {kExits[0],
       {"frmMinE", "frmOops", "frmSecE", "frmReference", "frmControlP", "frmSound", "frmAbout",
        "frmFAQ", "frmTimer", "frmMenu", "Balloon", "frmStart", "frmSplash", "frmLoad"}},
      {kExits[1],
       {"frmMinE", "frmSecE", "frmOops", "frmReference", "frmControlP", "frmSound", "frmAbout",
        "frmFAQ", "frmTimer", "frmStart", "Balloon", "frmMenu", "frmSplash", "frmLoad"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exit.name);
    std::vector<std::string> order;
    for (app::UnloadStep step : c.exit.steps) {
      auto window = std::find_if(kEveryWindow.begin(), kEveryWindow.end(),
                                 [&](const Listed& w) { return w.unload == step; });
      order.push_back(window == kEveryWindow.end() ? "<not a window of the list>" : window->name);
    }
    EXPECT_EQ(order, c.order);
  }
}

TEST_F(CloseDowns, EachExitWithEveryWindowLoadedLeavesNothingLoaded) {
  for (const Exit& exit : kExits) {
    SCOPED_TRACE(exit.name);
    for (const Listed& window : kEveryWindow) window.load();
    for (const Listed& window : kEveryWindow) ASSERT_TRUE(window.loaded()) << window.name;

    app::RunCloseDown(exit.steps);
    for (const Listed& window : kEveryWindow) EXPECT_FALSE(window.loaded()) << window.name;
    EXPECT_FALSE(forms.AnyLoaded());
    forms.Collect();
  }
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
