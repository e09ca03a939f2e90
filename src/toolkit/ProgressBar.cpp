// The progress bar's window class and its painting: track, filled part and caption, drawn into
// a memory bitmap first so that a bar stepped a hundred times a second does not flicker.
#include "toolkit/ProgressBar.h"

#include <algorithm>

#include "toolkit/Trampoline.h"

namespace toolkit {
namespace {

// Splits the bar at one pixel column derived from the value and paints the two sides separately,
// each with its own picture or flat colour. The setters store state and ask for a repaint; the
// drawing itself happens when the window procedure calls Paint, for WM_PAINT through a memory
// bitmap if one can be made, for WM_PRINTCLIENT straight into the DC it is given. Paint works from
// the current fields each time, so a setter has no drawn state to update.
constexpr char kProgressBarClass[] = "KeldmarkProgressBar";

// An empty rectangle is normal here: at either end of the range one side of the bar has no width.
void FillSolid(HDC dc, const RECT& r, COLORREF color) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  UniqueBrush brush(CreateSolidBrush(color));
  FillRect(dc, &r, brush.get());
}

// The whole picture stretched over whole, showing only the part inside part.
void StretchPicture(HDC dc, HBITMAP picture, const RECT& whole, const RECT& part) {
  if (part.right <= part.left || part.bottom <= part.top) return;
  BITMAP bm = {};
  if (!GetObjectA(picture, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight == 0) return;
  HDC mem = CreateCompatibleDC(dc);
  if (!mem) return;
  HGDIOBJ old = SelectObject(mem, picture);
  int saved = SaveDC(dc);
  // Scaling goes by whole and only the clip goes by part, so the picture stays put as the bar
  // grows. With 50 of 200 pixels filled, the fill picture is still stretched to 200 and its left
  // quarter shows.
  IntersectClipRect(dc, part.left, part.top, part.right, part.bottom);
  // Whole rows and columns, no blending: the pictures are bands of flat colour.
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, whole.left, whole.top, whole.right - whole.left, whole.bottom - whole.top, mem, 0,
             0, bm.bmWidth, bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight, SRCCOPY);
  // Drops the clip as well as the stretch mode; left in place, it would cut off whatever is
  // painted next into the same DC.
  RestoreDC(dc, saved);
  SelectObject(mem, old);
  DeleteDC(mem);
}

}  // namespace

LRESULT CALLBACK ProgressBarProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // The cast is unchecked, so this procedure must serve only windows created by a ProgressBar.
  auto* self = static_cast<ProgressBar*>(BoundObject<Control>(h, msg, lp));
  // The font was the window's: it goes with it.
  if (self && msg == WM_NCDESTROY) self->windowFont_ = nullptr;
  auto handle = [&]() -> LRESULT {
    switch (msg) {
      case WM_SETFONT:
        // Only the handle is kept, so the sender's font must live as long as the bar draws with
        // it.
        if (self) self->windowFont_ = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) InvalidateRect(h, nullptr, FALSE);
        return 0;
      case WM_GETFONT:
        return self ? reinterpret_cast<LRESULT>(self->windowFont_) : 0;
      case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT r;
        GetClientRect(h, &r);
        if (self && dc && r.right > 0 && r.bottom > 0) {
          HDC mem = CreateCompatibleDC(dc);
          // Made from dc, not mem: a new memory DC holds a monochrome bitmap, and one compatible
          // with it would lose the colours.
          UniqueBitmap buffer(CreateCompatibleBitmap(dc, r.right, r.bottom));
          if (mem && buffer) {
            HGDIOBJ old = SelectObject(mem, buffer.get());
            self->Paint(mem, r);
            BitBlt(dc, 0, 0, r.right, r.bottom, mem, 0, 0, SRCCOPY);
            SelectObject(mem, old);
          } else {
            self->Paint(dc, r);
          }
          if (mem) DeleteDC(mem);
        }
        // Runs even when nothing was drawn, since an update region left invalid would bring
        // WM_PAINT back again and again.
        EndPaint(h, &ps);
        return 0;
      }
      case WM_PRINTCLIENT:
        if (self) {
          RECT r;
          GetClientRect(h, &r);
          self->Paint(reinterpret_cast<HDC>(wp), r);
        }
        return 0;
      default:
        break;
    }
    return DefWindowProcA(h, msg, wp, lp);
  };
  return Guarded(msg, handle, [&] { return DefWindowProcA(h, msg, wp, lp); });
}

ProgressBar::ProgressBar(Form* parent) : Control(parent) {
  foreColor_ = RGB(0, 0, 128);
  backColor_ = 0x00FFFFFF;
}

const char* ProgressBar::ClassName() const {
  static bool registered = [] {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    // A resize must redraw the whole bar, because both the split and the centred caption depend on
    // its size.
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ProgressBarProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kProgressBarClass;
    return RegisterClassExA(&wc) != 0;
  }();
  (void)registered;
  return kProgressBarClass;
}

void ProgressBar::AfterCreate() { InvalidateRect(Hwnd(), nullptr, FALSE); }

void ProgressBar::SetValue(int value) {
  // Clamped before the comparison, so repeated values beyond a limit cause no further repaints.
  value = std::clamp(value, kMinValue, kMaxValue);
  if (value == value_) return;
  value_ = value;
  Repaint();
}

void ProgressBar::SetCaption(const std::string& caption) {
  if (caption == text_) return;
  SetWindowTextSafe(caption);
  Repaint();
}

void ProgressBar::SetGraphical(bool graphical) {
  if (graphical == graphical_) return;
  graphical_ = graphical;
  Repaint();
}

void ProgressBar::SetTrackPicture(HBITMAP picture) {
  // No copy is made, so the bitmap must outlive its use in Paint. Null brings back the flat
  // colour.
  track_ = picture;
  Repaint();
}

void ProgressBar::SetFillPicture(HBITMAP picture) {
  fill_ = picture;
  Repaint();
}

int ProgressBar::FilledWidth(int value, int width) {
  if (width <= 0) return 0;
  // The wide type keeps the product from overflowing. Division rounds down: 33 steps of a 100-step
  // range on 250 pixels give 8250 / 100 = 82, and the full width comes only at kMaxValue.
  const long long v = std::clamp(value, kMinValue, kMaxValue) - kMinValue;
  return static_cast<int>(v * width / (kMaxValue - kMinValue));
}

void ProgressBar::Paint(HDC dc, const RECT& rect) {
  const int filled = FilledWidth(value_, rect.right - rect.left);
  const RECT fillPart = {rect.left, rect.top, rect.left + filled, rect.bottom};
  const RECT restPart = {rect.left + filled, rect.top, rect.right, rect.bottom};

  if (graphical_ && track_) {
    StretchPicture(dc, track_, rect, restPart);
  } else {
    FillSolid(dc, restPart, backColor_);
  }
  if (graphical_ && fill_) {
    StretchPicture(dc, fill_, rect, fillPart);
  } else {
    FillSolid(dc, fillPart, foreColor_);
  }

  if (text_.empty()) return;
  if (graphical_) {
    DrawCaption(dc, rect, rect, foreColor_);
  } else {
    // Both calls centre the text in the whole bar and differ only in clip and colour, so a letter
    // across the split changes colour partway through.
    DrawCaption(dc, rect, restPart, foreColor_);
    DrawCaption(dc, rect, fillPart, backColor_);
  }
}

void ProgressBar::DrawCaption(HDC dc, const RECT& rect, const RECT& clip, COLORREF color) {
  if (clip.right <= clip.left || clip.bottom <= clip.top) return;
  int saved = SaveDC(dc);
  IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
  SelectObject(dc, windowFont_ ? windowFont_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  RECT r = rect;
  DrawTextA(dc, text_.c_str(), static_cast<int>(text_.size()), &r,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  RestoreDC(dc, saved);
}

}  // namespace toolkit
