// The screen's twips per pixel, read once from the display.
#include "toolkit/Twips.h"

#include <windows.h>

namespace toolkit {
namespace {

// Zero stands for no override, tested for each axis on its own, so one can be overridden while the
// other still follows the display.
int g_overrideX = 0;
int g_overrideY = 0;

// Both densities are measured on the first call and kept, so a later DPI change goes unseen; 120
// DPI gives 1440 / 120 = 12.
int FromDpi(int index) {
  static const int across = [] {
    HDC dc = GetDC(nullptr);
    int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
    if (dc) ReleaseDC(nullptr, dc);
    return dpi > 0 ? 1440 / dpi : 15;
  }();
  static const int down = [] {
    HDC dc = GetDC(nullptr);
    int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
    if (dc) ReleaseDC(nullptr, dc);
    return dpi > 0 ? 1440 / dpi : 15;
  }();
  return index == LOGPIXELSX ? across : down;
}

}  // namespace

int TwipsPerPixelX() { return g_overrideX ? g_overrideX : FromDpi(LOGPIXELSX); }
int TwipsPerPixelY() { return g_overrideY ? g_overrideY : FromDpi(LOGPIXELSY); }

void SetTwipsPerPixelForTesting(int x, int y) {
  g_overrideX = x;
  g_overrideY = y;
}

}  // namespace toolkit
