// Where the countdown window and the balloon open from their saved places, and what Exit saves
// then: a place that leaves the window in view is kept as it is, one that leaves it on no
// monitor brings it back where it was designed to open, and that is the place saved.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/CloseDowns.h"
#include "app/Forms.h"
#include "config/Parse.h"
#include "countdown/Balloon.h"
#include "countdown/frmTimer.h"
#include "support/ProgramSandbox.h"
#include "support/TestSupport.h"
#include "toolkit/Twips.h"

namespace {

RECT WindowRect(HWND h) {
  RECT r{};
  GetWindowRect(h, &r);
  return r;
}

RECT WorkArea() {
  RECT r{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
  return r;
}

// A position file's value for a pixel, as a window at that pixel would have saved it.
std::string TwipsX(long px) { return std::to_string(px * toolkit::TwipsPerPixelX()); }
std::string TwipsY(long px) { return std::to_string(px * toolkit::TwipsPerPixelY()); }
std::string Saved(long twips) { return config::PositionText(static_cast<int32_t>(twips)) + "\r\n"; }

// The display's own density, and one that is not the same across and down, so that an edge
// converted by the other axis's twips per pixel shows.
struct Density {
  int x, y;
} const kDensities[] = {{15, 15}, {12, 15}};

struct Place {
  std::string what;
  std::string left, top;  // the two position files' values
  bool kept;              // else the window opens at its design place
};

// The places every window meets, whatever its shape: none of them leaves a window in view.
void AddLostPlaces(std::vector<Place>& cases, const RECT& work) {
  const std::string y = TwipsY(work.top + 100);
  cases.push_back({"far off to the right", "30000", y, false});
  cases.push_back({"far off above", TwipsX(work.left + 100), "-30000", false});
  cases.push_back({"the largest edge a file can hold", "2147483647", "2147483647", false});
  cases.push_back({"the smallest edge a file can hold", "-2147483648", "-2147483648", false});
  // Saved on a second monitor to the right of this screen, which is no longer there.
  cases.push_back({"a monitor gone", TwipsX(work.right + 300), y, false});
}

class Places : public ::testing::Test {
 protected:
  void SetUp() override { dir.WriteDefaults(); }
  void TearDown() override { toolkit::SetTwipsPerPixelForTesting(0, 0); }

  // Writes the place, lets the window open there and be shown, checks where it stands, runs the
  // menu's Exit and reads back what it saved. part is what must be in view, from the window's
  // corner; a window brought back has all of it on the work area, and stands at its design
  // place whenever that has.
  template <class Window>
  void Check(const Place& c, const char* leftFile, const char* topFile, POINT design,
             const RECT& part, void (*open)()) {
    SCOPED_TRACE(c.what + ": " + c.left + " / " + c.top);
    dir.WriteBytes(leftFile, c.left + "\r\n");
    dir.WriteBytes(topFile, c.top + "\r\n");
    open();
    Window* w = forms.loaded<Window>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Visible());
    const RECT r = WindowRect(w->Hwnd());
    const RECT work = WorkArea();
    if (c.kept) {
      EXPECT_EQ(r.left, std::stol(c.left) / toolkit::TwipsPerPixelX());
      EXPECT_EQ(r.top, std::stol(c.top) / toolkit::TwipsPerPixelY());
    } else {
      RECT shown = part, atDesign = part, inside{};
      OffsetRect(&shown, r.left, r.top);
      OffsetRect(&atDesign, design.x, design.y);
      EXPECT_TRUE(IntersectRect(&inside, &shown, &work) && EqualRect(&inside, &shown));
      if (IntersectRect(&inside, &atDesign, &work) && EqualRect(&inside, &atDesign)) {
        EXPECT_EQ(r.left, design.x);
        EXPECT_EQ(r.top, design.y);
      }
    }

    // Exit saves where the window stands, so a window brought back is found there next time.
    app::RunCloseDown(app::kMenuExit);
    forms.Collect();
    EXPECT_EQ(dir.ReadBytes(leftFile), Saved(r.left * toolkit::TwipsPerPixelX()));
    EXPECT_EQ(dir.ReadBytes(topFile), Saved(r.top * toolkit::TwipsPerPixelY()));
  }

  testing_support::ScratchConfigDir dir;
  testing_support::FakeClock clock;
  testing_support::MsgBoxRecorder boxes;
  testing_support::ProgramSandbox program;
};

TEST_F(Places, TheCountdownWindowOpensInViewAndExitSavesWhereItOpened) {
  for (const Density& d : kDensities) {
    SCOPED_TRACE(testing::Message() << d.x << " x " << d.y << " twips per pixel");
    toolkit::SetTwipsPerPixelForTesting(d.x, d.y);
    const RECT work = WorkArea();
    const long w = toolkit::ToPixelsX(915);
    const long h = toolkit::ToPixelsY(555);
    const POINT design = {toolkit::ToPixelsX(13110), toolkit::ToPixelsY(2595)};
    const std::string x = TwipsX(work.left + 100), y = TwipsY(work.top + 100);
    std::vector<Place> cases = {
        {"on the screen", "1000", "1000", true},
        {"half off the left edge", TwipsX(work.left - w / 2), y, true},
        {"half off the right edge", TwipsX(work.right - w / 2), y, true},
        {"half off the top edge", x, TwipsY(work.top - h / 2), true},
        {"half off the bottom edge", x, TwipsY(work.bottom - h / 2), true},
        {"a sliver in view at the right", TwipsX(work.right - 5), y, false},
        {"a sliver in view at the bottom", x, TwipsY(work.bottom - 5), false},
    };
    AddLostPlaces(cases, work);
    for (const Place& c : cases) {
      Check<frmTimer>(c, "Positions\\TimerL.txt", "Positions\\TimerT.txt", design, RECT{0, 0, w, h},
                      [] { forms.get<frmTimer>().Show(); });
    }
  }
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Places, TheBalloonOpensWithItsLinesInViewAndExitSavesWhereItOpened) {
  // Most of the balloon's window is cut away: what the user sees, drags and clicks is its two
  // lines, so they are what must be in view, wherever the window's corner lies.
  for (const Density& d : kDensities) {
    SCOPED_TRACE(testing::Message() << d.x << " x " << d.y << " twips per pixel");
    toolkit::SetTwipsPerPixelForTesting(d.x, d.y);
    dir.Delete("Positions\\BalloonL.txt");
    dir.Delete("Positions\\BalloonT.txt");
    RECT lines{};
    POINT design{};
    {
      Balloon& b = forms.get<Balloon>();
      const RECT r = WindowRect(b.Hwnd());
      design = {r.left, r.top};
      RECT one = WindowRect(b.Label1.Hwnd()), two = WindowRect(b.Label2.Hwnd());
      UnionRect(&lines, &one, &two);
      OffsetRect(&lines, -r.left, -r.top);
      forms.Reset();
    }
    const RECT work = WorkArea();
    const long w = lines.right - lines.left;
    const long h = lines.bottom - lines.top;
    const std::string x = TwipsX(work.left + 100), y = TwipsY(work.top + 100);
    std::vector<Place> cases = {
        {"on the screen", "1000", "1000", true},
        {"the window's corner far off the top left, its lines in view",
         TwipsX(work.left - lines.left + 5), TwipsY(work.top - lines.top + 5), true},
        {"lines half off the left edge", TwipsX(work.left - lines.left - w / 2), y, true},
        {"lines half off the right edge", TwipsX(work.right - lines.left - w / 2), y, true},
        {"lines half off the top edge", x, TwipsY(work.top - lines.top - h / 2), true},
        {"lines half off the bottom edge", x, TwipsY(work.bottom - lines.top - h / 2), true},
        // Most of the window's rectangle is on the screen, but none of what can be seen of it.
        {"the window's corner in view, its lines off the right edge",
         TwipsX(work.right - lines.left + 10), y, false},
    };
    AddLostPlaces(cases, work);
    for (const Place& c : cases) {
      Check<Balloon>(c, "Positions\\BalloonL.txt", "Positions\\BalloonT.txt", design, lines, [] {
        frmTimer& timer = forms.get<frmTimer>();
        timer.Text3 = "15 Minute Timer";
        timer.Text1 = "20 Second Alert!";
        timer.ShellTrayModifyTip();
        forms.get<Balloon>().Show();
      });
    }
  }
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
