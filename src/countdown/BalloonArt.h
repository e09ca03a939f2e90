// The balloon window's background picture: 1024 x 768 pixels, drawn in code with GDI, so that
// the program carries no image file for it.
#pragma once

#include <windows.h>

#include "toolkit/Handles.h"

namespace countdown {

inline constexpr int kBalloonPictureWidth = 1024;
inline constexpr int kBalloonPictureHeight = 768;

// The body's colour: the slate that the white and the yellow line are read against. The picture
// box shows it too wherever its picture does not reach.
inline constexpr COLORREF kBalloonSlate = RGB(44, 58, 76);

// A soft vertical gradient with a rounded slate speech balloon where the balloon's shape lets
// the picture through at 15 twips per pixel. A 32-bit bitmap; null only when GDI is out of room.
toolkit::UniqueBitmap MakeBalloonPicture();

}  // namespace countdown
