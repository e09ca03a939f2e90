// The window lifecycle as the program relies on it: load on first reference, unload that never
// loads, fresh state after an unload, handlers that outlive their window, a window heard from its
// creation, and handlers that throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/RealMouse.h"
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
  EXPECT_NE(first.Hwnd(), nullptr);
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
  SendMessageA(form.button.Hwnd(), BM_CLICK, 0, 0);
  EXPECT_TRUE(form.afterUnload);
  EXPECT_TRUE(form.IsDead());
  EXPECT_EQ(registry.loaded<Plain>(), nullptr);
  EXPECT_EQ(Plain::counts.unloads, 1);
  registry.Collect();
  EXPECT_EQ(Plain::counts.loads, 1);
}

TEST_F(FormLifecycle, AliveTellsAWaitingHandlerItsWindowWasUnloaded) {
  Plain& form = registry.get<Plain>();
  toolkit::Alive alive = form.LifeToken();
  EXPECT_TRUE(alive);
  PostMessageA(form.Hwnd(), WM_CLOSE, 0, 0);  // the close box, while the handler waits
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
  EXPECT_TRUE(GetWindowLongA(form.Hwnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  Other& other = registry.get<Other>();
  EXPECT_EQ(GetWindow(other.Hwnd(), GW_OWNER), nullptr);
  EXPECT_TRUE(GetWindowLongA(other.Hwnd(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
}

TEST_F(FormLifecycle, GeometryIsInTwips) {
  Plain& form = registry.get<Plain>();
  const int tx = toolkit::TwipsPerPixelX();
  RECT r;
  GetWindowRect(form.Hwnd(), &r);
  EXPECT_EQ(r.left, 1500 / tx);
  EXPECT_EQ(r.right - r.left, 3000 / tx);
  form.Move(3000, 1500);
  EXPECT_EQ(form.Left(), 3000 / tx * tx);
  GetWindowRect(form.label.Hwnd(), &r);
  POINT p{r.left, r.top};
  ScreenToClient(form.Hwnd(), &p);
  EXPECT_EQ(p.y, 500 / toolkit::TwipsPerPixelY());
}

class Ticking : public toolkit::Form {
 public:
  Ticking() {
    tick.SetInterval(20);
    tick.Tick = [this] {
      ++ticks;
      ++depth;
      deepest = std::max(deepest, depth);
      // A tick that lets events run must not find itself running again inside: the 20 ms timer
      // falls due several times over while the first tick pumps.
      if (ticks == 1) testing_support::PumpFor(150);
      --depth;
    };
  }
  toolkit::Timer tick{this};
  int ticks = 0;
  int depth = 0;    // ticks on the stack now
  int deepest = 0;  // the most there ever were at once
};

TEST_F(FormLifecycle, ATimerTickNeverRunsInsideItself) {
  Ticking& form = registry.get<Ticking>();
  testing_support::PumpFor(60);
  ASSERT_GE(form.ticks, 1);
  int afterFirst = form.ticks;
  testing_support::PumpFor(100);
  EXPECT_GT(form.ticks, afterFirst);  // the timer goes on once the first tick is over
  EXPECT_EQ(form.deepest, 1) << "a tick ran inside the tick that was pumping";
}

// A form that writes down the messages it hears, and what it found at its WM_CREATE.
class Recording : public toolkit::Form {
 public:
  Recording() {
    caption_ = "Recording";
    SetDesignBounds(1500, 1500, 3000, 1500);
    label.SetBounds(0, 0, 1200, 375);
  }
  toolkit::Label label{this};
  std::vector<UINT> heard;
  HWND createdAs = nullptr;
  bool labelMadeAtCreate = true;

 protected:
  bool HandleMessage(UINT msg, WPARAM, LPARAM, LRESULT&) override {
    heard.push_back(msg);
    if (msg == WM_CREATE) {
      createdAs = Hwnd();
      labelMadeAtCreate = label.Hwnd() != nullptr;
    }
    return false;
  }
};

TEST_F(FormLifecycle, AFormHearsItsWindowFromItsCreationToItsUnload) {
  Recording& form = registry.get<Recording>();
  // Bound from its first message of its own: a sizable window's first WM_GETMINMAXINFO comes
  // before that, and only the default handling sees it.
  ASSERT_FALSE(form.heard.empty());
  EXPECT_EQ(form.heard.front(), static_cast<UINT>(WM_NCCREATE));
  EXPECT_NE(std::find(form.heard.begin(), form.heard.end(), WM_CREATE), form.heard.end());
  EXPECT_EQ(form.createdAs, form.Hwnd());
  EXPECT_FALSE(form.labelMadeAtCreate) << "the controls are made after the window";
  EXPECT_NE(form.label.Hwnd(), nullptr);
  const HWND h = form.Hwnd();
  EXPECT_EQ(toolkit::Form::FromHwnd(h), &form);

  form.heard.clear();
  registry.unload<Recording>();
  // Unload lets go of the window before destroying it: its last messages are not the form's.
  for (UINT last : {WM_DESTROY, WM_NCDESTROY}) {
    EXPECT_EQ(std::find(form.heard.begin(), form.heard.end(), last), form.heard.end()) << last;
  }
  EXPECT_EQ(toolkit::Form::FromHwnd(h), nullptr);
}

// Handlers that throw: a button's Click (run from the form's window procedure), a label's Click
// (from the control's), a timer's first tick, and the form's own handling of one message.
class Throwing : public toolkit::Form {
 public:
  Throwing() {
    caption_ = "Throwing";
    SetDesignBounds(1500, 1500, 4500, 2400);
    button.SetBounds(300, 300, 1500, 375);
    button.SetCaption("Throw");
    button.Click = [this] {
      ++buttonClicks;
      throw std::runtime_error("button");
    };
    label.SetBounds(300, 1000, 1500, 375);
    label.SetCaption("Throw too");
    label.Click = [this] {
      ++labelClicks;
      throw std::runtime_error("label");
    };
    tick.SetInterval(20);
    tick.Tick = [this] {
      if (++ticks == 1) throw std::runtime_error("tick");
    };
  }
  toolkit::CommandButton button{this};
  toolkit::Label label{this};
  toolkit::Timer tick{this};
  int buttonClicks = 0;
  int labelClicks = 0;
  int ticks = 0;

 protected:
  bool HandleMessage(UINT msg, WPARAM, LPARAM, LRESULT&) override {
    if (msg == WM_SETTEXT) throw std::runtime_error("caption");
    return false;
  }
};

TEST_F(FormLifecycle, AHandlerThatThrowsLeavesTheProgramRunning) {
  Throwing& form = registry.get<Throwing>();
  form.Show();
  SetForegroundWindow(form.Hwnd());
  testing_support::PumpFor(100);
  POINT home{};
  GetCursorPos(&home);
  // Real clicks, two on each control in turn (so that no two make a double click): the second
  // is handled by the same loop and the same control as the first.
  const struct {
    HWND control;
    const int& clicks;
  } cases[] = {{form.button.Hwnd(), form.buttonClicks}, {form.label.Hwnd(), form.labelClicks}};
  for (int n = 1; n <= 2; ++n) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing_support::ClassOf(c.control) + " click " + std::to_string(n));
      testing_support::MouseAt(testing_support::CentreOf(c.control));
      testing_support::MouseButton(MOUSEEVENTF_LEFTDOWN);
      testing_support::MouseButton(MOUSEEVENTF_LEFTUP);
      testing_support::PumpFor(150);
      EXPECT_EQ(c.clicks, n);
    }
  }
  SetCursorPos(home.x, home.y);
  // The timer went on after its first tick threw.
  EXPECT_GT(form.ticks, 1);

  // The form's own handling threw: the message still got the default handling.
  form.SetCaption("Renamed");
  char caption[32] = {};
  GetWindowTextA(form.Hwnd(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Renamed");

  // And the close box still closes it.
  PostMessageA(form.Hwnd(), WM_CLOSE, 0, 0);
  testing_support::PumpFor(20);
  EXPECT_EQ(registry.loaded<Throwing>(), nullptr);
}

}  // namespace
