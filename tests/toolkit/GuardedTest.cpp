// The exception edge tells what it stopped: the message it was handling and what was thrown, so
// that the debug build can show a fault where it happens.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/RealMouse.h"
#include "support/TestSupport.h"
#include "toolkit/Controls.h"
#include "toolkit/Registry.h"
#include "toolkit/Trampoline.h"

namespace {

// Provokes three exceptions inside one form's message handling and checks what reaches the
// reporter for each. The fixture installs Record, which appends to the shared reports list; Faulty
// then throws from its own HandleMessage and from its label's Click. The list must be emptied
// before each test, since it outlives the fixture.
struct Report {
  UINT msg;
  std::string what;
};
std::vector<Report> reports;

void Record(UINT msg, const char* what) { reports.push_back({msg, what ? what : "<none>"}); }

// WM_APP + 7 is 0x8007, in the range left to applications, so no system message sets off this
// throw.
constexpr UINT kThrowsNothingStandard = WM_APP + 7;

class Faulty : public toolkit::Form {
 public:
  Faulty() {
    caption_ = "Faulty";
    showInTaskbar_ = false;
    borderStyle_ = toolkit::BorderStyle::None;
    SetDesignBounds(1500, 1500, 3000, 1500);
    label.SetBounds(0, 0, 1200, 375);
    label.SetCaption("Label");
    label.Click = [] { throw std::runtime_error("label click"); };
  }
  toolkit::Label label{this};

 protected:
  bool HandleMessage(UINT msg, WPARAM, LPARAM, LRESULT&) override {
    if (msg == WM_SETTEXT) throw std::runtime_error("caption");
    if (msg == kThrowsNothingStandard) throw 42;
    return false;
  }
};

class Guarded : public ::testing::Test {
 protected:
  void SetUp() override {
    reports.clear();
    toolkit::SetSwallowedReporter(Record);
  }
  void TearDown() override {
    toolkit::SetSwallowedReporter(nullptr);
    registry.Reset();
  }
  toolkit::Registry registry;
};

TEST_F(Guarded, EachStoppedExceptionIsReportedWithItsMessage) {
  Faulty& form = registry.get<Faulty>();
  form.Show();
  SetForegroundWindow(form.Hwnd());
  testing_support::PumpFor(100);

  form.SetCaption("Renamed");
  // Sent on the window's own thread, so it is handled before the call returns and its report
  // precedes the click's.
  SendMessageA(form.Hwnd(), kThrowsNothingStandard, 0, 0);
  POINT home{};
  GetCursorPos(&home);
  testing_support::MouseAt(testing_support::CentreOf(form.label.Hwnd()));
  testing_support::MouseButton(MOUSEEVENTF_LEFTDOWN);
  testing_support::MouseButton(MOUSEEVENTF_LEFTUP);
  // SendInput only queues the click; the loop has to run before the label hears it.
  testing_support::PumpFor(150);
  SetCursorPos(home.x, home.y);

  // Stops the test here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].msg, static_cast<UINT>(WM_SETTEXT));
  EXPECT_EQ(reports[0].what, "caption");
  EXPECT_EQ(reports[1].msg, kThrowsNothingStandard);
  EXPECT_EQ(reports[1].what, "<none>");
  // The label's click runs from the button's release.
  EXPECT_EQ(reports[2].what, "label click");
  EXPECT_EQ(reports[2].msg, static_cast<UINT>(WM_LBUTTONUP));
}

}  // namespace
