// Whether a saved place is in view, judged on the work areas of the monitors there are now, and
// where a window goes when it is not.
#include "ui/Places.h"

#include <algorithm>
#include <vector>

#include "toolkit/Twips.h"

namespace ui {
namespace {

// A place on the screen in 64 bits: a file may give any 32-bit edge, and the part's offset from
// the window's corner added to it must not wrap.
struct Box {
  long long left, top, right, bottom;
};

Box At(POINT corner, const RECT& part) {
  const long long x = corner.x, y = corner.y;
  return {x + part.left, y + part.top, x + part.right, y + part.bottom};
}

long long Overlap(long long from, long long to, long long areaFrom, long long areaTo) {
  return std::max(0LL, std::min(to, areaTo) - std::max(from, areaFrom));
}

bool InView(const Box& b, const RECT& area) {
  const long long needX = std::min<long long>(kInView, b.right - b.left);
  const long long needY = std::min<long long>(kInView, b.bottom - b.top);
  return Overlap(b.left, b.right, area.left, area.right) >= needX &&
         Overlap(b.top, b.bottom, area.top, area.bottom) >= needY;
}

bool Within(const Box& b, const RECT& area) {
  return b.left >= area.left && b.top >= area.top && b.right <= area.right &&
         b.bottom <= area.bottom;
}

// The gap between the part and the area, squared. In floating point: a gap of 2^32 pixels, which
// a file's edge can give at one twip per pixel, squares beyond 64 bits.
double GapSquared(const Box& b, const RECT& area) {
  const double dx = static_cast<double>(
      std::max({0LL, area.left - b.right, b.left - static_cast<long long>(area.right)}));
  const double dy = static_cast<double>(
      std::max({0LL, area.top - b.bottom, b.top - static_cast<long long>(area.bottom)}));
  return dx * dx + dy * dy;
}

// The start, as near at as can be, of a span of the given length inside from .. to; from itself
// when the span is longer than that.
long long Into(long long at, long long length, long long from, long long to) {
  return std::max(from, std::min(at, to - length));
}

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info)) {
    reinterpret_cast<std::vector<RECT>*>(areas)->push_back(info.rcWork);
  }
  return TRUE;
}

}  // namespace

std::optional<POINT> BroughtBack(POINT wanted, POINT design, const RECT& part,
                                 std::span<const RECT> workAreas) {
  const Box at = At(wanted, part);
  if (workAreas.empty() || std::any_of(workAreas.begin(), workAreas.end(),
                                       [&](const RECT& area) { return InView(at, area); })) {
    return std::nullopt;
  }
  const RECT& nearest = *std::min_element(
      workAreas.begin(), workAreas.end(),
      [&](const RECT& a, const RECT& b) { return GapSquared(at, a) < GapSquared(at, b); });
  if (Within(At(design, part), nearest)) return design;
  const long long x = Into(at.left, part.right - part.left, nearest.left, nearest.right);
  const long long y = Into(at.top, part.bottom - part.top, nearest.top, nearest.bottom);
  return POINT{static_cast<LONG>(x - part.left), static_cast<LONG>(y - part.top)};
}

void PlaceFromSaved(toolkit::Form& form, std::optional<int32_t> left, std::optional<int32_t> top,
                    std::initializer_list<HWND> part) {
  if (!left && !top) return;
  RECT window{};
  if (!form.Hwnd() || !GetWindowRect(form.Hwnd(), &window)) {
    form.Move(left.value_or(form.Left()), top.value_or(form.Top()));
    return;
  }
  RECT usable{};
  for (HWND child : part) {
    RECT r{};
    if (!child || !GetWindowRect(child, &r)) continue;
    OffsetRect(&r, -window.left, -window.top);
    UnionRect(&usable, &usable, &r);
  }
  if (IsRectEmpty(&usable)) usable = {0, 0, window.right - window.left, window.bottom - window.top};

  // Judged in pixels before the window moves: the window system keeps a window's place within
  // 16 bits, so a window sent to an edge a file gave would no longer say where it was sent.
  const POINT wanted = {left ? toolkit::ToPixelsX(*left) : window.left,
                        top ? toolkit::ToPixelsY(*top) : window.top};
  std::vector<RECT> workAreas;
  EnumDisplayMonitors(nullptr, nullptr, &AddWorkArea, reinterpret_cast<LPARAM>(&workAreas));
  if (auto back = BroughtBack(wanted, {window.left, window.top}, usable, workAreas)) {
    form.Move(toolkit::ToTwipsX(back->x), toolkit::ToTwipsY(back->y));
  } else {
    form.Move(left.value_or(form.Left()), top.value_or(form.Top()));
  }
}

}  // namespace ui
