// Opening a window at the place it saved, unless that place is on no monitor there is now: a
// monitor that was unplugged, a screen that got smaller or a hand-edited file would otherwise
// open it where nobody can see it, and its close would save that place again.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "toolkit/Form.h"

namespace ui {

// How much of a window's usable part one work area must hold, across and down, for the window
// to count as in view: enough to see it and take it with the mouse. A part smaller than this
// must lie wholly on the work area.
inline constexpr int kInView = 16;

// Where a window goes instead of wanted (its corner, in screen pixels) when its usable part
// (part, in pixels from the window's corner) would not be in view on any of the work areas:
// nullopt while it would be, or when there are no work areas to judge by. Otherwise the window
// goes back onto the work area nearest the part: to design, its corner as designed, when the
// whole part lies on that area there, else as near wanted as keeps the whole part on it (its
// left and top edges, when the part is larger than the area).
std::optional<POINT> BroughtBack(POINT wanted, POINT design, const RECT& part,
                                 std::span<const RECT> workAreas);

// Sets the loaded window's left and top edges, in twips, to the place read from its position
// files (an edge without a value keeps the one it has), unless BroughtBack says otherwise on the
// work areas of the monitors there are now. The window's own place before the call counts as
// its design place. Its usable part is the given child windows together, or the whole window
// when none are given.
void PlaceFromSaved(toolkit::Form& form, std::optional<int32_t> left, std::optional<int32_t> top,
                    std::initializer_list<HWND> part = {});

}  // namespace ui
