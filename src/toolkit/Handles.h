// Small owners for GDI and USER handles, so that no path leaks one.
#pragma once

#include <windows.h>

#include <utility>

namespace toolkit {

// Ties a GDI or menu handle to one C++ object, which frees it through its Deleter when destroyed
// or given another. Ownership can move but not be copied, so two owners never free the same
// handle.
template <class H, class Deleter>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(H h) : h_(h) {}
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& o) noexcept {
    if (this != &o) reset(std::exchange(o.h_, nullptr));
    return *this;
  }
  ~UniqueHandle() { reset(); }

  H get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }
  // Must not be given the handle already held: the old one is freed before h is stored.
  void reset(H h = nullptr) {
    if (h_) Deleter{}(h_);
    h_ = h;
  }
  // Gives up ownership without freeing; from here the caller must destroy the handle.
  H release() { return std::exchange(h_, nullptr); }

 private:
  H h_ = nullptr;
};

struct GdiDeleter {
  void operator()(HGDIOBJ h) const { DeleteObject(h); }
};
struct MenuDeleter {
  void operator()(HMENU h) const { DestroyMenu(h); }
};

using UniqueBrush = UniqueHandle<HBRUSH, GdiDeleter>;
using UniquePen = UniqueHandle<HPEN, GdiDeleter>;
using UniqueFont = UniqueHandle<HFONT, GdiDeleter>;
using UniqueRegion = UniqueHandle<HRGN, GdiDeleter>;
using UniqueBitmap = UniqueHandle<HBITMAP, GdiDeleter>;
using UniqueMenu = UniqueHandle<HMENU, MenuDeleter>;

}  // namespace toolkit
