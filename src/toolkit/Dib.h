// 32-bit top-down DIB sections, for the pictures the program paints in code.
#pragma once

#include <windows.h>

#include <bit>

#include "toolkit/Handles.h"

namespace toolkit {

// A width x height DIB section of 0x00RRGGBB pixels, rows from the top, and its pixels; null
// (and pixels null) when it cannot be made.
UniqueBitmap MakeDib(int width, int height, DWORD*& pixels);

// A DIB pixel (0x00RRGGBB) from a COLORREF (0x00BBGGRR): a 32-bit BI_RGB pixel is an RGBQUAD.
constexpr DWORD Pixel(COLORREF c) {
  return std::bit_cast<DWORD>(RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0});
}
static_assert(Pixel(RGB(0x12, 0x34, 0x56)) == 0x00123456, "blue in the low byte, red above green");

// from at step 0, to at step steps, each channel in whole steps between.
inline int Blend(int from, int to, int step, int steps) {
  return steps <= 0 ? from : from + (to - from) * step / steps;
}
inline COLORREF BlendColor(COLORREF from, COLORREF to, int step, int steps) {
  return RGB(Blend(GetRValue(from), GetRValue(to), step, steps),
             Blend(GetGValue(from), GetGValue(to), step, steps),
             Blend(GetBValue(from), GetBValue(to), step, steps));
}

}  // namespace toolkit
