// The screen's twips per pixel, read once from the display.
#include "toolkit/Twips.h"

#include <windows.h>

namespace toolkit {
namespace {

// Zero stands for no override, tested for each axis on its own, so one can be overridden while the
// other still follows the display.
int g_overrideX = 0;
int g_overrideY = 0;

constexpr int kTwipsPerInch = 1440;
// A display that cannot be asked counts as the system's default density.
constexpr int kDefaultTwipsPerPixel = kTwipsPerInch / USER_DEFAULT_SCREEN_DPI;
static_assert(kDefaultTwipsPerPixel == 15, "96 DPI");

int FromDpi(int index) {
  static const int across = [] {
    HDC dc = GetDC(nullptr);
    int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSX) : USER_DEFAULT_SCREEN_DPI;
    if (dc) ReleaseDC(nullptr, dc);
    return dpi > 0 ? kTwipsPerInch / dpi : kDefaultTwipsPerPixel;
  }();
  static const int down = [] {
    HDC dc = GetDC(nullptr);
    int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : USER_DEFAULT_SCREEN_DPI;
    if (dc) ReleaseDC(nullptr, dc);
    return dpi > 0 ? kTwipsPerInch / dpi : kDefaultTwipsPerPixel;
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
