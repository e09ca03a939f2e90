// The window lifecycle as the program relies on it: load on first reference, unload that never
// loads, fresh state after an unload, and handlers that outlive their window.
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "toolkit/Controls.h"
#include "toolkit/Events.h"
#include "toolkit/Registry.h"
#include "toolkit/Twips.h"

namespace {

struct Counts {
  int loads = 0;
  int unloads = 0;
};

class Plain : public toolkit::Form {
 public:
  static inline Counts counts;
  Plain() {
    caption_ = "Plain";
    showInTaskbar_ = false;
    borderStyle_ = toolkit::BorderStyle::None;
    SetDesignBounds(1500, 1500, 3000, 1500);
    button.SetBounds(0, 0, 1200, 375);
    button.SetCaption("Close me");
    button.Click = [this] {
      Unload();
      afterUnload = true;  // the object is still there: the handler runs to its end
    };
    label.SetBounds(0, 500, 1200, 375);
    label.SetCaption("Label");
  }
  int state = 0;
  bool afterUnload = false;
  toolkit::CommandButton button{this};
  toolkit::Label label{this};

 protected:
  void Form_Load() override { ++counts.loads; }
  void Form_Unload() override { ++counts.unloads; }
};

class Other : public toolkit::Form {
 public:
  static inline Counts counts;
  Other() { caption_ = "Other"; }

 protected:
  void Form_Load() override { ++counts.loads; }
  void Form_Unload() override { ++counts.unloads; }
};

class FormLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    Plain::counts = {};
    Other::counts = {};
  }
  void TearDown() override { registry.Reset(); }
  toolkit::Registry registry;
};

TEST_F(FormLifecycle, AReferenceLoadsUnseenOnceAndUnloadNeverLoads) {
  registry.unload<Plain>();
  EXPECT_EQ(registry.loaded<Plain>(), nullptr);
  EXPECT_EQ(Plain::counts.loads, 0);
  EXPECT_EQ(Plain::counts.unloads, 0);

  Plain& first = registry.get<Plain>();
  Plain& again = registry.get<Plain>();
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(Plain::counts.loads, 1);
  EXPECT_TRUE(first.IsLoaded());
  EXPECT_FALSE(first.Visible());
  EXPECT_NE(first.hwnd(), nullptr);
  EXPECT_EQ(registry.loaded<Plain>(), &first);
  EXPECT_EQ(registry.loaded<Other>(), nullptr);
  EXPECT_TRUE(registry.AnyLoaded());

  registry.unload<Plain>();
  EXPECT_EQ(Plain::counts.unloads, 1);
  EXPECT_EQ(registry.loaded<Plain>(), nullptr);
  registry.unload<Plain>();
  EXPECT_EQ(Plain::counts.unloads, 1);
  EXPECT_FALSE(registry.AnyLoaded());
}

TEST_F(FormLifecycle, StateIsFreshAfterAnUnload) {
  registry.get<Plain>().state = 42;
  registry.get<Plain>().label.SetCaption("changed");
  registry.unload<Plain>();
  Plain& fresh = registry.get<Plain>();
  EXPECT_EQ(fresh.state, 0);
  EXPECT_EQ(fresh.label.Caption(), "Label");
  EXPECT_EQ(Plain::counts.loads, 2);
}

TEST_F(FormLifecycle, AHandlerThatUnloadsItsOwnWindowRunsToItsEnd) {
  Plain& form = registry.get<Plain>();
  form.Show();
  // A real click on the button, as the window system delivers it.
  SendMessageA(form.button.hwnd(), BM_CLICK, 0, 0);
  EXPECT_TRUE(form.afterUnload);
  EXPECT_TRUE(form.IsDead());
  EXPECT_EQ(registry.loaded<Plain>(), nullptr);
  EXPECT_EQ(Plain::counts.unloads, 1);
  registry.Collect();
  EXPECT_EQ(Plain::counts.loads, 1);
}

TEST_F(FormLifecycle, AliveTellsAWaitingHandlerItsWindowWasUnloaded) {
  Plain& form = registry.get<Plain>();
  toolkit::Alive alive = form.alive();
  EXPECT_TRUE(alive);
  PostMessageA(form.hwnd(), WM_CLOSE, 0, 0);  // the close box, while the handler waits
  toolkit::DoEvents();
  EXPECT_FALSE(alive);
  EXPECT_EQ(registry.loaded<Plain>(), nullptr);
  EXPECT_EQ(Plain::counts.loads, 1);  // nothing loaded anew behind the user's back
}

TEST_F(FormLifecycle, ShowAndHide) {
  Plain& form = registry.get<Plain>();
  form.Show();
  EXPECT_TRUE(form.Visible());
  form.Hide();
  EXPECT_FALSE(form.Visible());
  EXPECT_TRUE(form.IsLoaded());
  // A window kept out of the taskbar is a tool window; one in it is an application window.
  EXPECT_TRUE(GetWindowLongA(form.hwnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  Other& other = registry.get<Other>();
  EXPECT_EQ(GetWindow(other.hwnd(), GW_OWNER), nullptr);
  EXPECT_TRUE(GetWindowLongA(other.hwnd(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
}

TEST_F(FormLifecycle, GeometryIsInTwips) {
  Plain& form = registry.get<Plain>();
  const int tx = toolkit::TwipsPerPixelX();
  RECT r;
  GetWindowRect(form.hwnd(), &r);
  EXPECT_EQ(r.left, 1500 / tx);
  EXPECT_EQ(r.right - r.left, 3000 / tx);
  form.Move(3000, 1500);
  EXPECT_EQ(form.Left(), 3000 / tx * tx);
  GetWindowRect(form.label.hwnd(), &r);
  POINT p{r.left, r.top};
  ScreenToClient(form.hwnd(), &p);
  EXPECT_EQ(p.y, 500 / toolkit::TwipsPerPixelY());
}

class Ticking : public toolkit::Form {
 public:
  Ticking() {
    tick.SetInterval(20);
    tick.Tick = [this] {
      ++ticks;
      // A tick that lets events run must not find itself running again inside.
      if (ticks == 1) testing_support::PumpFor(150);
    };
  }
  toolkit::Timer tick{this};
  int ticks = 0;
};

TEST_F(FormLifecycle, ATimerTickNeverRunsInsideItself) {
  Ticking& form = registry.get<Ticking>();
  testing_support::PumpFor(60);
  // The first tick held the thread for 150 ms while events ran; no nested tick counted.
  EXPECT_GE(form.ticks, 1);
  int afterFirst = form.ticks;
  testing_support::PumpFor(100);
  EXPECT_GT(form.ticks, afterFirst);  // and the timer goes on afterwards
}

}  // namespace
