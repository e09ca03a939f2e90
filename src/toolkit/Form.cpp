// Form: window class registration, the lifecycle, geometry in twips and message routing to the
// controls, timers and menus.
#include "toolkit/Form.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "toolkit/Controls.h"
#include "toolkit/Menu.h"
#include "toolkit/Trampoline.h"
#include "toolkit/Twips.h"

namespace toolkit {
namespace {

constexpr char kFormClass[] = "KeldmarkForm";
constexpr WORD kProgramIconId = 1;  // the program's own icon, IDI_KELDMARK in its resources

void (*afterUnload)() = nullptr;

HICON ProgramIcon() {
  static HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kProgramIconId));
  return icon ? icon : LoadIconA(nullptr, IDI_APPLICATION);
}

void RegisterClasses(WNDPROC formProc) {
  static bool done = false;
  if (done) return;
  done = true;
  INITCOMMONCONTROLSEX icc = {
      sizeof(icc), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);

  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = formProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hIcon = ProgramIcon();
  wc.hIconSm = ProgramIcon();
  wc.lpszClassName = kFormClass;
  RegisterClassExA(&wc);
}

}  // namespace

HFONT Form::FontHandle() {
  if (!hfont_) hfont_ = MakeFont(font_);
  return hfont_.get();
}

Form::Form() = default;

Form::~Form() {
  // The tooltip has no owner that would take it along.
  if (tooltip_) DestroyWindow(tooltip_);
  // Let go of the window first: what it is sent while it goes is not for a half-destroyed form.
  if (HWND h = std::exchange(hwnd_, nullptr)) DestroyWindow(h);
}

Form* Form::FromHwnd(HWND hwnd) {
  if (!hwnd) return nullptr;
  char cls[32] = {};
  if (!GetClassNameA(hwnd, cls, sizeof cls) || lstrcmpA(cls, kFormClass) != 0) return nullptr;
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  return form && form->hwnd_ == hwnd ? form : nullptr;
}

void Form::PlaceAtLoad(int& x, int& y, int& w, int& h, DWORD style, DWORD exStyle) {
  w = ToPixelsX(width_);
  h = ToPixelsY(height_);
  if (clientSizeGiven_) {
    RECT r = {0, 0, w, h};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    w = r.right - r.left;
    h = r.bottom - r.top;
  }
  x = ToPixelsX(left_);
  y = ToPixelsY(top_);
  if (startUpPosition_ == StartUpPosition::Manual) return;
  RECT area;
  if (startUpPosition_ == StartUpPosition::CenterOwner && centerOn_ && IsWindow(centerOn_)) {
    GetWindowRect(centerOn_, &area);
  } else {
    area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  x = area.left + (area.right - area.left - w) / 2;
  y = area.top + (area.bottom - area.top - h) / 2;
}

void Form::Load() {
  // An unloaded instance is never loaded again: the registry makes a fresh one. So a window
  // that closed itself in its own load stays closed when the Show that loaded it goes on.
  if (loaded_ || unloading_ || dead_) return;
  RegisterClasses(&Form::WndProc);
  DWORD style = WS_CLIPCHILDREN;
  DWORD exStyle = 0;
  switch (borderStyle_) {
    case BorderStyle::None:
      style |= WS_POPUP;
      break;
    case BorderStyle::FixedSingle:
      style |= WS_CAPTION | WS_BORDER;
      break;
    case BorderStyle::Sizable:
      style |= WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME;
      break;
    case BorderStyle::FixedToolWindow:
      style |= WS_CAPTION;
      exStyle |= WS_EX_TOOLWINDOW;
      break;
    case BorderStyle::SizableToolWindow:
      style |= WS_CAPTION | WS_THICKFRAME;
      exStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  if (borderStyle_ != BorderStyle::None && controlBox_) {
    style |= WS_SYSMENU;
    if (minButton_) style |= WS_MINIMIZEBOX;
    if (maxButton_) style |= WS_MAXIMIZEBOX;
  }
  // Out of the taskbar by being a tool window, not by an owner: Wine keeps an owned window
  // topmost for good once it was made so, and the countdown window must be able to go back.
  exStyle |= showInTaskbar_ ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;

  int x, y, w, h;
  PlaceAtLoad(x, y, w, h, style, exStyle);
  backBrush_.reset(CreateSolidBrush(backColor_));
  // WM_NCCREATE binds the window to this object and sets hwnd_ (WndProc), so the form hears its
  // own creation, before any control exists.
  if (!CreateWindowExA(exStyle, kFormClass, caption_.c_str(), style, x, y, w, h, nullptr, nullptr,
                       GetModuleHandleA(nullptr), this) ||
      !hwnd_) {
    return;
  }
  if (startUpPosition_ != StartUpPosition::Manual) {
    // The window system may have widened a small window (a caption's minimum width): centre
    // what was actually made.
    RECT made;
    GetWindowRect(hwnd_, &made);
    int mw = made.right - made.left, mh = made.bottom - made.top;
    if (mw != w || mh != h) {
      SetWindowPos(hwnd_, nullptr, x - (mw - w) / 2, y - (mh - h) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }

  for (Control* c : controls_) c->Create();
  loaded_ = true;
  life_ = std::make_shared<int>(0);
  for (Timer* t : timers_) t->Start();
  Form_Load();
}

void Form::Unload() {
  if (!loaded_ || unloading_) return;
  unloading_ = true;
  Form_Unload();
  for (Timer* t : timers_) t->Stop();
  if (tooltip_) {
    DestroyWindow(tooltip_);
    tooltip_ = nullptr;
  }
  for (Control* c : controls_) c->Destroy();
  if (hwnd_) {
    // Remember where the window was: a dead form still answers Left and Top.
    RECT r;
    if (GetWindowRect(hwnd_, &r)) {
      left_ = ToTwipsX(r.left);
      top_ = ToTwipsY(r.top);
    }
    // Let go of the window first: its last messages get the default handling only.
    DestroyWindow(std::exchange(hwnd_, nullptr));
  }
  loaded_ = false;
  dead_ = true;
  life_.reset();
  unloading_ = false;
  if (afterUnload) afterUnload();
}

void Form::SetAfterUnload(void (*hook)()) { afterUnload = hook; }

void Form::Show() {
  if (!loaded_) Load();
  if (!hwnd_) return;
  // The icons go on at the first show, not at the load: under Wine each one set is drawn into
  // the X window's properties at once, and the start-up window and a window loaded only to be
  // read are never seen.
  if (!iconsSet_) {
    SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon()));
    SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Icon()));
    iconsSet_ = true;
  }
  if (!activates_) {
    ShowWindow(hwnd_, SW_SHOWNA);
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return;
  }
  ShowWindow(hwnd_, SW_SHOW);
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(hwnd_);
}

void Form::Hide() {
  if (!loaded_) Load();  // a reference loads the window
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

bool Form::Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

HICON Form::Icon() const { return ProgramIcon(); }

int Form::Left() const {
  RECT r;
  return hwnd_ && GetWindowRect(hwnd_, &r) ? ToTwipsX(r.left) : left_;
}
int Form::Top() const {
  RECT r;
  return hwnd_ && GetWindowRect(hwnd_, &r) ? ToTwipsY(r.top) : top_;
}
int Form::Width() const {
  RECT r;
  return hwnd_ && GetWindowRect(hwnd_, &r) ? ToTwipsX(r.right - r.left) : width_;
}
int Form::Height() const {
  RECT r;
  return hwnd_ && GetWindowRect(hwnd_, &r) ? ToTwipsY(r.bottom - r.top) : height_;
}

void Form::SetLeft(int twips) { Move(twips, Top()); }
void Form::SetTop(int twips) { Move(Left(), twips); }

void Form::Move(int left, int top) {
  left_ = left;
  top_ = top;
  if (hwnd_) {
    SetWindowPos(hwnd_, nullptr, ToPixelsX(left), ToPixelsY(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (hwnd_) SetWindowTextA(hwnd_, caption_.c_str());
}

void Form::SetBackColor(COLORREF c) {
  backColor_ = c;
  if (hwnd_) {
    backBrush_.reset(CreateSolidBrush(c));
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
}

void Form::AddControl(Control* c) { controls_.push_back(c); }
void Form::RemoveControl(Control* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}
void Form::AddTimer(Timer* t) { timers_.push_back(t); }
void Form::RemoveTimer(Timer* t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

HWND Form::Tooltip() {
  if (!tooltip_ && hwnd_) {
    // Not owned by the form: under Wine a window that owns a topmost tip window can no longer be
    // made topmost itself; it lands just under its tip, where any window can cover it.
    tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  return tooltip_;
}

Control* Form::ControlFromHwnd(HWND h) const {
  if (!h) return nullptr;
  for (Control* c : controls_) {
    if (c->Hwnd() == h) return c;
  }
  // A combo box's edit field and drop-down list report under their own handles.
  for (Control* c : controls_) {
    if (c->OwnsPart(h)) return c;
  }
  return nullptr;
}

Timer* Form::TimerFromId(UINT_PTR id) const {
  for (Timer* t : timers_) {
    if (t->Id() == id) return t;
  }
  return nullptr;
}

bool Form::HandleMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

LRESULT CALLBACK Form::WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Form* self = BoundObject<Form>(hwnd, msg, lp);
  if (self && msg == WM_NCCREATE) self->hwnd_ = hwnd;
  // A form that let go of its window (Unload, the destructor) hears no more of it.
  if (!self || self->hwnd_ != hwnd) return DefWindowProcA(hwnd, msg, wp, lp);
  // The events that the form's own handling runs (a click, a tick, the close box, a menu pick)
  // have had their message answered with 0 when they throw.
  const LRESULT r = Guarded(
      msg, [&] { return self->Dispatch(msg, wp, lp); }, [] { return LRESULT{0}; });
  // Destroyed other than by Unload: the handle is gone all the same.
  if (msg == WM_NCDESTROY) self->hwnd_ = nullptr;
  return r;
}

LRESULT Form::Dispatch(UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  // A form's own handling that throws leaves the message to the handling every form has.
  if (Guarded(
          msg, [&] { return HandleMessage(msg, wp, lp, result); }, [] { return false; })) {
    return result;
  }
  switch (msg) {
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(hwnd_, &r);
      FillRect(reinterpret_cast<HDC>(wp), &r, backBrush_.get());
      return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: {
      // A window that is none of our controls (a combo box's edit part) gets the default.
      if (Control* c = ControlFromHwnd(reinterpret_cast<HWND>(lp))) {
        if (HBRUSH b = c->CtlColor(reinterpret_cast<HDC>(wp))) return reinterpret_cast<LRESULT>(b);
      }
      break;
    }
    case WM_COMMAND: {
      if (lp == 0 && HIWORD(wp) == 0) {
        MenuItem::Dispatch(LOWORD(wp));
        return 0;
      }
      HWND from = reinterpret_cast<HWND>(lp);
      if (Control* c = ControlFromHwnd(from)) {
        c->Command(HIWORD(wp));
        return 0;
      }
      // A combo box's edit child reports through its combo box.
      if (Control* c = ControlFromHwnd(GetParent(from))) c->Command(HIWORD(wp));
      return 0;
    }
    case WM_DRAWITEM: {
      auto* di = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      if (Control* c = ControlFromHwnd(di->hwndItem)) {
        if (c->DrawItem(*di)) return TRUE;
      }
      break;
    }
    case WM_TIMER:
      if (Timer* t = TimerFromId(wp)) {
        t->Fire();
        return 0;
      }
      break;
    case WM_CLOSE:
      Form_Close();
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd_, msg, wp, lp);
}

}  // namespace toolkit
