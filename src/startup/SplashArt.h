// The splash window's artwork, drawn in code with GDI: the background picture, and the two
// pictures from which its progress bar paints itself, a grey track and a slate fill.
#pragma once

#include <windows.h>

#include "toolkit/Handles.h"

namespace startup {

inline constexpr int kBarPictureWidth = 290;
inline constexpr int kBarPictureHeight = 15;

// The background's base colours; the window shows them where the picture does not reach.
inline constexpr COLORREF kSplashTop = RGB(58, 74, 96);
inline constexpr COLORREF kSplashBottom = RGB(22, 28, 38);

// A slate gradient with a countdown dial above the bar and the program's name and version
// around it. width and height are the window's in pixels, so the picture fills it at any screen
// density; barTop and barBottom are the bar's rows, which the lettering keeps clear of.
// A 32-bit bitmap; null only when GDI is out of room.
toolkit::UniqueBitmap MakeSplashPicture(int width, int height, int barTop, int barBottom);

// 290 x 15, bevelled: a light top row, a gradient, a dark bottom row and dark ends.
toolkit::UniqueBitmap MakeGreyBarPicture();
toolkit::UniqueBitmap MakeSlateBarPicture();

}  // namespace startup
