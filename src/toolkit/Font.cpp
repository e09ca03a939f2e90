// MakeFont: the GDI font of a design font, sized for the screen.
#include "toolkit/Font.h"

#include <cmath>

namespace toolkit {

UniqueFont MakeFont(const Font& f) {
  HDC dc = GetDC(nullptr);
  int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : USER_DEFAULT_SCREEN_DPI;
  if (dc) ReleaseDC(nullptr, dc);
  int height = -static_cast<int>(std::lround(f.size * dpi / 72.0));
  return UniqueFont(CreateFontA(height, 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL, f.italic,
                                f.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                f.name.c_str()));
}

}  // namespace toolkit
