// Twips (1/1440 inch) and the screen's pixels: the design gives every place and size in twips.
#pragma once

namespace toolkit {

// The screen's twips per pixel across and down, from the display's DPI (15 at 96 DPI).
int TwipsPerPixelX();
int TwipsPerPixelY();

// Whole-number division by the twips per pixel, as the window-system calls want them.
inline int ToPixelsX(int twips) { return twips / TwipsPerPixelX(); }
inline int ToPixelsY(int twips) { return twips / TwipsPerPixelY(); }
inline int ToTwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
inline int ToTwipsY(int pixels) { return pixels * TwipsPerPixelY(); }

// Tests run the conversions at other densities (12 twips per pixel is 120 DPI); zero goes back
// to the display's own.
void SetTwipsPerPixelForTesting(int x, int y);

}  // namespace toolkit
