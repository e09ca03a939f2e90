// The rule that keeps a saved place or brings the window back, on monitor layouts that the test
// desktop does not have: a second monitor beside the first, one to its left, one gone.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <optional>
#include <vector>

#include "ui/Places.h"

namespace {

constexpr RECT kFirst = {0, 0, 1280, 1024};
constexpr RECT kRight = {1280, 0, 2560, 1024};
constexpr RECT kLeft = {-1024, 0, 0, 768};

// A design corner on the first monitor, where either part below lies wholly on it.
constexpr POINT kDesign = {600, 200};
// The countdown window's size at 15 twips per pixel: all of it is its usable part.
constexpr RECT kWhole = {0, 0, 61, 37};
// A part that lies well inside its window, as the balloon's lines do.
constexpr RECT kLines = {306, 341, 411, 377};

TEST(BroughtBack, KeepsAPlaceInViewOnAnyMonitorAndBringsBackOneOnNone) {
  struct Case {
    const char* what;
    POINT wanted;
    RECT part;
    std::vector<RECT> areas;
    std::optional<POINT> want;  // nullopt: the place is kept
  } cases[] = {
      {"on the second monitor", {1600, 300}, kWhole, {kFirst, kRight}, std::nullopt},
      {"across the seam of two monitors", {1250, 300}, kWhole, {kFirst, kRight}, std::nullopt},
      {"on the monitor to the left", {-500, 300}, kWhole, {kFirst, kLeft}, std::nullopt},
      {"the second monitor gone", {1600, 300}, kWhole, {kFirst}, kDesign},
      // Just enough of it in view, and one pixel less, at either edge.
      {"16 pixels in view at the right", {1280 - 16, 300}, kWhole, {kFirst}, std::nullopt},
      {"15 pixels in view at the right", {1280 - 15, 300}, kWhole, {kFirst}, kDesign},
      {"16 pixels in view at the top", {100, 16 - 37}, kWhole, {kFirst}, std::nullopt},
      {"15 pixels in view at the top", {100, 15 - 37}, kWhole, {kFirst}, kDesign},
      // A part smaller than the minimum counts as in view only when all of it is.
      {"a small part wholly in view", {1270, 300}, {0, 0, 10, 10}, {kFirst}, std::nullopt},
      {"a small part half in view", {1275, 300}, {0, 0, 10, 10}, {kFirst}, kDesign},
      // The part is what is judged, not the window's corner.
      {"corner off the screen, part on it", {-300, -330}, kLines, {kFirst}, std::nullopt},
      {"corner on the screen, part off it", {1000, 300}, kLines, {kFirst}, kDesign},
      // Nearest the monitor on the left, which the design corner is not on: the window goes to
      // that monitor's edge, as near as it can to where it was.
      {"far off to the left", {-3000, 100}, kWhole, {kFirst, kLeft}, POINT{-1024, 100}},
      {"far below the monitor on the left", {-600, 5000}, kWhole, {kLeft}, POINT{-600, 768 - 37}},
      // The nearest monitor is judged by the part: here the window's corner lies nearer the
      // left monitor, but its part lies nearer the first.
      {"part nearer the first monitor", {-380, 1100}, kLines, {kFirst, kLeft}, kDesign},
      // Edges no window system holds: nothing wraps, and the part lands inside the nearest
      // monitor's corner, the window's own corner off it.
      {"the largest edges",
       {LONG_MAX, LONG_MAX},
       kLines,
       {kFirst, kRight},
       POINT{2560 - 105 - 306, 1024 - 36 - 341}},
      {"the smallest edges",
       {LONG_MIN, LONG_MIN},
       kLines,
       {kFirst, kLeft},
       POINT{-1024 - 306, -341}},
      {"no monitor to judge by", {LONG_MAX, 0}, kWhole, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<POINT> got = ui::BroughtBack(c.wanted, kDesign, c.part, c.areas);
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (!got) continue;
    EXPECT_EQ(got->x, c.want->x);
    EXPECT_EQ(got->y, c.want->y);
  }
}

}  // namespace
