// Reading back what a window shows: device contexts that give themselves back on every path, so
// a failed assertion leaks none, and a copy of a window's client area as plain pixels.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "toolkit/Handles.h"

namespace testing_support {

// A window's device context (the screen's for no window), released when it goes.
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A memory device context like the given one (like the screen for none), deleted when it goes.
class MemoryDC {
 public:
  explicit MemoryDC(HDC like = nullptr) : dc_(CreateCompatibleDC(like)) {}
  ~MemoryDC() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// An object selected into a device context for the life of this one; what was there before is
// put back when it goes, so a selected bitmap can always be deleted afterwards. Declare it after
// the context and the object, so that it goes first.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~Selection() {
    if (old_) SelectObject(dc_, old_);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// A window's client area as painted, pixel by pixel, read with GetPixel from a copy in memory.
// The device contexts are given back before the constructor returns; the copy's bitmap is kept
// for a test that saves it.
class Shot {
 public:
  enum class From {
    kRepaint,  // invalidated and painted at once first
    kScreen,   // as it stands: the caller has had it painted the way it needs
    kPrint,    // drawn by the window into the copy through WM_PRINT, the screen left alone
  };

  explicit Shot(HWND window, From from = From::kRepaint) {
    RECT r;
    GetClientRect(window, &r);
    w = r.right;
    h_ = r.bottom;
    if (from == From::kRepaint) {
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    WindowDC screen(window);
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), w, h_));
    MemoryDC mem(screen.get());
    Selection selected(mem.get(), bitmap_.get());
    if (from == From::kPrint) {
      copied = PrintWindow(window, mem.get(), 0) != FALSE;
    } else {
      copied = BitBlt(mem.get(), 0, 0, w, h_, screen.get(), 0, 0, SRCCOPY) != FALSE;
    }
    pixels.reserve(static_cast<size_t>(w > 0 ? w : 0) * static_cast<size_t>(h_ > 0 ? h_ : 0));
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w; ++x) pixels.push_back(GetPixel(mem.get(), x, y));
    }
  }

  // The pixel at x, y of the client area; CLR_INVALID outside it, as GetPixel gives.
  COLORREF At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h_) return CLR_INVALID;
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  }
  COLORREF At(POINT p) const { return At(p.x, p.y); }
  // How many pixels of the columns fromX up to toX have colour c.
  int Count(COLORREF c, int fromX, int toX) const {
    int n = 0;
    for (int y = 0; y < h_; ++y) {
      for (int x = fromX; x < toX; ++x) n += At(x, y) == c;
    }
    return n;
  }
  int Count(COLORREF c) const { return Count(c, 0, w); }
  int Middle() const { return h_ / 2; }
  int Height() const { return h_; }
  // The copy itself, selected into nothing.
  HBITMAP Bitmap() const { return bitmap_.get(); }

  int w = 0;
  bool copied = false;  // whether the copy (BitBlt or PrintWindow) reported success
  std::vector<COLORREF> pixels;

 private:
  int h_ = 0;
  toolkit::UniqueBitmap bitmap_;
};

// One pixel of a picture the program holds.
inline COLORREF PicturePixel(HBITMAP picture, int x, int y) {
  MemoryDC mem;
  Selection selected(mem.get(), picture);
  return GetPixel(mem.get(), x, y);
}

}  // namespace testing_support
