// DIB sections for pictures painted in code.
#include "toolkit/Dib.h"

namespace toolkit {

// Asks GDI for a 32-bit DIB section and returns its owning handle together with a raw pointer to
// the pixels. That pointer is valid only while the returned bitmap lives.
UniqueBitmap MakeDib(int width, int height, DWORD*& pixels) {
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;  // top-down rows
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap dib(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  pixels = static_cast<DWORD*>(bits);
  if (!dib || !pixels) {
    pixels = nullptr;
    return UniqueBitmap();
  }
  return dib;
}

}  // namespace toolkit
