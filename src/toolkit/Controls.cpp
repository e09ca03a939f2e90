// The standard controls over the system's window classes, with the design's colours, fonts,
// mouse events and tooltips.
#include "toolkit/Controls.h"

#include <commctrl.h>
#include <windowsx.h>

#include "toolkit/Form.h"
#include "toolkit/Trampoline.h"
#include "toolkit/Twips.h"

namespace toolkit {
namespace {

constexpr char kPictureClass[] = "KeldmarkPicture";
// A control carries one subclass of ours, with the control as its reference data.
constexpr UINT_PTR kSubclassId = 1;

// Adds up the keys held: Shift 1, Ctrl 2, Alt 4, so Shift with Alt gives 5. A negative GetKeyState
// result means the key is down.
int ShiftState() {
  int s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= 1;
  if (GetKeyState(VK_CONTROL) < 0) s |= 2;
  if (GetKeyState(VK_MENU) < 0) s |= 4;
  return s;
}

int HeldButtons(WPARAM wp) {
  int b = 0;
  if (wp & MK_LBUTTON) b |= kLeftButton;
  if (wp & MK_RBUTTON) b |= kRightButton;
  if (wp & MK_MBUTTON) b |= kMiddleButton;
  return b;
}

// Controls and timers draw from this one counter, so no control shares an id with a timer.
UINT_PTR NextControlId() {
  static UINT_PTR next = 1000;
  return next++;
}

}  // namespace

// ---- Control ----

Control::Control(Form* parent) : parent_(parent) { parent_->AddControl(this); }

Control::~Control() {
  Destroy();
  parent_->RemoveControl(this);
}

void Control::Create() {
  if (hwnd_) return;
  DWORD style = Style() | WS_CHILD | WS_CLIPSIBLINGS;
  if (visible_) style |= WS_VISIBLE;
  if (!enabled_) style |= WS_DISABLED;
  int h = ToPixelsY(height_);
  // The control goes along as the creation data: a window class of our own (the picture box,
  // the progress bar) binds it at WM_NCCREATE; the system's classes do not look at it.
  hwnd_ = CreateWindowExA(ExStyle(), ClassName(), text_.c_str(), style, ToPixelsX(left_),
                          ToPixelsY(top_), ToPixelsX(width_), h, parent_->Hwnd(),
                          reinterpret_cast<HMENU>(NextControlId()), GetModuleHandleA(nullptr),
                          static_cast<Control*>(this));
  if (!hwnd_) return;
  SetWindowSubclass(hwnd_, &Control::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  hfont_ = font_ ? MakeFont(*font_) : UniqueFont();
  SendMessageA(hwnd_, WM_SETFONT,
               reinterpret_cast<WPARAM>(hfont_ ? hfont_.get() : parent_->FontHandle()), FALSE);
  AfterCreate();
  AddTool();
}

void Control::Destroy() {
  if (!hwnd_) return;
  HWND h = hwnd_;
  hwnd_ = nullptr;
  RemoveWindowSubclass(h, &Control::SubclassProc, kSubclassId);
  RemovePropA(h, Label::kTextMarginProp);
  DestroyWindow(h);
  brush_.reset();
  brushColor_ = CLR_INVALID;
}

void Control::AddTool() {
  if (toolTip_.empty() || !hwnd_) return;
  HWND tip = parent_->Tooltip();
  if (!tip) return;
  // The tip watches the mouse only in the windows it is given, and a control may be several: a
  // combo box's text field covers all of it but the arrow. Each of them carries the tip.
  auto add = [&](HWND window) {
    TOOLINFOA ti = {};
    ti.cbSize = TTTOOLINFOA_V1_SIZE;
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = parent_->Hwnd();
    ti.uId = reinterpret_cast<UINT_PTR>(window);
    ti.lpszText = const_cast<char*>(toolTip_.c_str());
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
  };
  add(hwnd_);
  for (HWND part = GetWindow(hwnd_, GW_CHILD); part; part = GetWindow(part, GW_HWNDNEXT)) add(part);
}

void Control::SetToolTipText(const std::string& text) {
  toolTip_ = text;
  AddTool();
}

void Control::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (hwnd_) {
    SetWindowPos(hwnd_, nullptr, ToPixelsX(left), ToPixelsY(top), ToPixelsX(width),
                 ToPixelsY(height), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Control::SetVisible(bool v) {
  visible_ = v;
  // SW_SHOWNA shows the control without activating it.
  if (hwnd_) ShowWindow(hwnd_, v ? SW_SHOWNA : SW_HIDE);
}

void Control::SetEnabled(bool e) {
  enabled_ = e;
  if (hwnd_) EnableWindow(hwnd_, e);
}

const Font& Control::GetFont() const { return font_ ? *font_ : parent_->GetFont(); }

void Control::SetFont(const Font& f) {
  font_ = f;
  if (hwnd_) {
    hfont_ = MakeFont(f);
    SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(hfont_.get()), TRUE);
  }
}

void Control::SetForeColor(COLORREF c) {
  foreColor_ = c;
  // From here on CtlColor answers with the control's own colours; until then it leaves the
  // system's defaults.
  hasColors_ = true;
  Repaint();
}

void Control::SetBackColor(COLORREF c) {
  backColor_ = c;
  hasColors_ = true;
  Repaint();
}

void Control::SetFocus() {
  if (hwnd_) ::SetFocus(hwnd_);
}

void Control::Repaint() {
  if (!hwnd_) return;
  if (transparent_) {
    // The form behind must show through the new text, so repaint that part of the form too.
    RECT r;
    GetWindowRect(hwnd_, &r);
    MapWindowPoints(nullptr, parent_->Hwnd(), reinterpret_cast<POINT*>(&r), 2);
    InvalidateRect(parent_->Hwnd(), &r, TRUE);
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
}

// Transparency wins over a back colour: the null brush paints nothing, so the form's pixels stay
// behind the text. A null return asks for default painting.
HBRUSH Control::CtlColor(HDC dc) {
  if (!hasColors_ && !transparent_) return nullptr;
  SetTextColor(dc, foreColor_);
  if (transparent_) {
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  SetBkColor(dc, backColor_);
  return BackBrush();
}

HBRUSH Control::BackBrush() {
  if (!brush_ || brushColor_ != backColor_) {
    brush_.reset(CreateSolidBrush(backColor_));
    brushColor_ = backColor_;
  }
  return brush_.get();
}

void Control::SetWindowTextSafe(const std::string& text) {
  text_ = text;
  if (hwnd_) SetWindowTextA(hwnd_, text.c_str());
}

std::string Control::WindowText() const {
  if (!hwnd_) return text_;
  int n = GetWindowTextLengthA(hwnd_);
  // One extra byte takes the terminator: five characters need a buffer of six, and the string is
  // then cut to the count really copied, since the length reported beforehand may be too large.
  std::string s(static_cast<size_t>(n) + 1, '\0');
  n = GetWindowTextA(hwnd_, s.data(), n + 1);
  s.resize(static_cast<size_t>(n > 0 ? n : 0));
  return s;
}

bool Control::StillOn(HWND h, const Control* self) {
  DWORD_PTR ref = 0;
  return GetWindowSubclass(h, &Control::SubclassProc, kSubclassId, &ref) &&
         ref == reinterpret_cast<DWORD_PTR>(self);
}

LRESULT CALLBACK Control::SubclassProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                       DWORD_PTR ref) {
  if (msg == WM_NCDESTROY) {
    // Destroyed by someone other than Destroy: the subclass goes with the window.
    RemoveWindowSubclass(h, &Control::SubclassProc, kSubclassId);
    RemovePropA(h, Label::kTextMarginProp);
    return DefSubclassProc(h, msg, wp, lp);
  }
  auto* self = reinterpret_cast<Control*>(ref);
  // Every handler here runs after the message's default handling, so one that throws leaves its
  // message answered with 0.
  auto route = [&]() -> LRESULT {
    int x = ToTwipsX(GET_X_LPARAM(lp));
    int y = ToTwipsY(GET_Y_LPARAM(lp));
    switch (msg) {
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN: {
        int button = msg == WM_LBUTTONDOWN   ? kLeftButton
                     : msg == WM_RBUTTONDOWN ? kRightButton
                                             : kMiddleButton;
        if (button == kLeftButton) self->pressed_ = true;
        if (self->MouseDown) {
          // The handler may start a window drag or pop a menu up, or unload the form.
          MouseHandler handler = self->MouseDown;
          LRESULT r = DefSubclassProc(h, msg, wp, lp);
          if (StillOn(h, self)) handler(button, ShiftState(), x, y);
          return r;
        }
        break;
      }
      case WM_LBUTTONUP:
      case WM_RBUTTONUP:
      case WM_MBUTTONUP: {
        int button = msg == WM_LBUTTONUP   ? kLeftButton
                     : msg == WM_RBUTTONUP ? kRightButton
                                           : kMiddleButton;
        LRESULT r = DefSubclassProc(h, msg, wp, lp);
        if (!StillOn(h, self)) return r;
        if (self->MouseUp) self->MouseUp(button, ShiftState(), x, y);
        // Labels and pictures click on the release of the left button over them.
        bool clicks = lstrcmpiA(self->ClassName(), "STATIC") == 0 ||
                      lstrcmpiA(self->ClassName(), kPictureClass) == 0;
        if (button == kLeftButton && self->pressed_ && clicks && StillOn(h, self)) {
          self->pressed_ = false;
          if (self->Click) {
            Handler click = self->Click;
            click();
          }
        }
        return r;
      }
      case WM_MOUSEMOVE:
        if (self->MouseMove) {
          MouseHandler handler = self->MouseMove;
          LRESULT r = DefSubclassProc(h, msg, wp, lp);
          if (StillOn(h, self)) handler(HeldButtons(wp), ShiftState(), x, y);
          return r;
        }
        break;
      case WM_CAPTURECHANGED:
        self->pressed_ = false;
        break;
      case WM_PAINT: {
        if (!self->PaintsItself()) break;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        self->Paint(dc);
        EndPaint(h, &ps);
        return 0;
      }
      case WM_PRINTCLIENT:
        if (!self->PaintsItself()) break;
        self->Paint(reinterpret_cast<HDC>(wp));
        return 0;
      default:
        break;
    }
    return DefSubclassProc(h, msg, wp, lp);
  };
  return Guarded(msg, route, [] { return LRESULT{0}; });
}

// ---- Label ----

DWORD Label::Style() const {
  // Without SS_NOTIFY a static control lets the mouse through to its parent, and the label would
  // get no mouse events. SS_NOPREFIX shows an ampersand as it is.
  DWORD s = SS_NOTIFY | SS_NOPREFIX;
  switch (alignment_) {
    case Alignment::Left:
      // Word wrap can be turned off for left alignment alone; the right and centred styles wrap
      // regardless.
      s |= wordWrap_ ? SS_LEFT : SS_LEFTNOWORDWRAP;
      break;
    case Alignment::Right:
      s |= SS_RIGHT;
      break;
    case Alignment::Center:
      s |= SS_CENTER;
      break;
  }
  return s;
}

void Label::AfterCreate() {
  if (margin_ > 0) SetPropA(Hwnd(), kTextMarginProp, reinterpret_cast<HANDLE>(margin_));
}

void Label::SetTextMargin(int pixels) {
  margin_ = pixels > 0 ? pixels : 0;
  if (!Hwnd()) return;
  if (margin_ > 0) {
    SetPropA(Hwnd(), kTextMarginProp, reinterpret_cast<HANDLE>(margin_));
  } else {
    RemovePropA(Hwnd(), kTextMarginProp);
  }
  Repaint();
}

void Label::Paint(HDC dc) {
  // As the class paints: the colours and brush that the form gives for the label, the text in
  // the label's font, only inside the margins.
  RECT r;
  GetClientRect(Hwnd(), &r);
  auto brush = reinterpret_cast<HBRUSH>(SendMessageA(GetParent(Hwnd()), WM_CTLCOLORSTATIC,
                                                     reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(Hwnd())));
  if (!brush) brush = GetSysColorBrush(COLOR_BTNFACE);
  FillRect(dc, &r, brush);
  const int saved = SaveDC(dc);
  SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(Hwnd(), WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  InflateRect(&r, -margin_, 0);
  UINT format = DT_NOPREFIX | DT_EXPANDTABS;
  if (alignment_ == Alignment::Center) format |= DT_CENTER;
  if (alignment_ == Alignment::Right) format |= DT_RIGHT;
  if (alignment_ != Alignment::Left || wordWrap_) format |= DT_WORDBREAK;
  const std::string text = WindowText();
  DrawTextA(dc, text.c_str(), -1, &r, format);
  RestoreDC(dc, saved);
}

void Label::SetCaption(const std::string& caption) {
  if (caption == text_ && Hwnd()) return;
  SetWindowTextSafe(caption);
  if (transparent_) Repaint();
}

// ---- CommandButton ----

DWORD CommandButton::Style() const {
  // Owner drawing is what brings DrawItem into play. The style is read when the window is created,
  // so SetGraphical has to come before that.
  return WS_TABSTOP | (graphical_ ? BS_OWNERDRAW : BS_PUSHBUTTON);
}

void CommandButton::SetCaption(const std::string& caption) { SetWindowTextSafe(caption); }

void CommandButton::Command(WORD code) {
  if (code == BN_CLICKED && Click) {
    Handler click = Click;
    click();
  }
}

bool CommandButton::DrawItem(const DRAWITEMSTRUCT& di) {
  // Flat, as a graphical button is: its colour edge to edge inside a thin border, and no 3-D
  // edge. Only while the button is held does it look pressed: a second line inside the border
  // and the caption one pixel down and to the right.
  RECT r = di.rcItem;
  FillRect(di.hDC, &r, BackBrush());
  if (!border_) border_.reset(CreateSolidBrush(kFlatBorderColor));
  FrameRect(di.hDC, &r, border_.get());
  const bool down = di.itemState & ODS_SELECTED;
  if (down) {
    RECT inner = r;
    InflateRect(&inner, -1, -1);
    FrameRect(di.hDC, &inner, border_.get());
  }
  SetBkMode(di.hDC, TRANSPARENT);
  SetTextColor(di.hDC, (di.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : foreColor_);
  RECT tr = r;
  if (down) OffsetRect(&tr, 1, 1);
  std::string caption = WindowText();
  DrawTextA(di.hDC, caption.c_str(), -1, &tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (di.itemState & ODS_FOCUS) {
    // Three pixels in keeps the focus rectangle clear of the border and of the pressed line: on an
    // 80 by 25 button it runs from 3,3 to 77,22.
    InflateRect(&r, -3, -3);
    DrawFocusRect(di.hDC, &r);
  }
  return true;
}

// ---- TextBox ----

DWORD TextBox::Style() const {
  DWORD s = WS_TABSTOP | ES_AUTOHSCROLL;
  // Replaces the single-line style rather than adding to it: without ES_AUTOHSCROLL long lines
  // wrap at the box's width.
  if (multiLine_) s = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
  return s;
}

std::string TextBox::Text() const { return WindowText(); }

void TextBox::SetText(const std::string& text) {
  bool changed = text != Text();
  settingText_ = true;
  SetWindowTextSafe(text);
  settingText_ = false;
  if (Hwnd() && changed && Change) Change();
}

void TextBox::Command(WORD code) {
  if (code == EN_CHANGE && !settingText_ && Change) {
    text_ = Text();
    Change();
  }
}

// ---- ComboBox ----

DWORD ComboBox::Style() const { return WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL; }

void ComboBox::AfterCreate() {
  // The design's height is the closed box; the window also holds the drop-down list.
  RECT r;
  GetWindowRect(Hwnd(), &r);
  SetWindowPos(Hwnd(), nullptr, 0, 0, r.right - r.left, ToPixelsY(Height()) + 200,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (const auto& item : items_)
    SendMessageA(Hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  if (listIndex_ >= 0) SendMessageA(Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(listIndex_), 0);
  SetWindowTextA(Hwnd(), text_.c_str());
}

bool ComboBox::OwnsPart(HWND h) const {
  if (!Hwnd() || !h) return false;
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  return GetComboBoxInfo(Hwnd(), &info) && (h == info.hwndItem || h == info.hwndList);
}

void ComboBox::AddItem(const std::string& item) {
  items_.push_back(item);
  if (Hwnd()) SendMessageA(Hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void ComboBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  text_.clear();
  if (Hwnd()) SendMessageA(Hwnd(), CB_RESETCONTENT, 0, 0);
}

int ComboBox::ListIndex() const {
  if (!Hwnd()) return listIndex_;
  return static_cast<int>(SendMessageA(Hwnd(), CB_GETCURSEL, 0, 0));
}

void ComboBox::SetListIndex(int i) {
  listIndex_ = (i >= 0 && i < ListCount()) ? i : -1;
  if (listIndex_ >= 0) text_ = items_[static_cast<size_t>(listIndex_)];
  if (Hwnd()) SendMessageA(Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(listIndex_), 0);
}

std::string ComboBox::Text() const { return WindowText(); }

void ComboBox::SetText(const std::string& text) {
  text_ = text;
  listIndex_ = -1;
  for (int i = 0; i < ListCount(); ++i) {
    if (items_[static_cast<size_t>(i)] == text) {
      listIndex_ = i;
      break;
    }
  }
  if (Hwnd()) {
    SendMessageA(Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(listIndex_), 0);
    SetWindowTextA(Hwnd(), text.c_str());
  }
}

void ComboBox::Command(WORD code) {
  if (code == CBN_SELCHANGE) {
    int i = static_cast<int>(SendMessageA(Hwnd(), CB_GETCURSEL, 0, 0));
    if (i < 0 || i >= ListCount()) return;
    listIndex_ = i;
    // The edit part shows the new entry only after this notification; Click reads it now.
    text_ = items_[static_cast<size_t>(i)];
    SetWindowTextA(Hwnd(), text_.c_str());
    if (Click) {
      Handler click = Click;
      click();
    }
  } else if (code == CBN_EDITCHANGE) {
    text_ = WindowText();
    if (Change) Change();
  }
}

// ---- CheckBox ----

DWORD CheckBox::Style() const { return WS_TABSTOP | BS_AUTOCHECKBOX; }

void CheckBox::AfterCreate() {
  SendMessageA(Hwnd(), BM_SETCHECK, value_ ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::SetCaption(const std::string& caption) { SetWindowTextSafe(caption); }

int CheckBox::Value() const {
  if (!Hwnd()) return value_;
  return SendMessageA(Hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void CheckBox::SetValue(int v) {
  int old = Value();
  value_ = v ? 1 : 0;
  if (Hwnd()) SendMessageA(Hwnd(), BM_SETCHECK, value_ ? BST_CHECKED : BST_UNCHECKED, 0);
  // A change made in code clicks the box, as a change made with the mouse does.
  if (Hwnd() && old != value_ && Click) Click();
}

void CheckBox::Command(WORD code) {
  if (code == BN_CLICKED) {
    // The automatic check box has already switched itself when BN_CLICKED arrives, so this reads
    // the new state.
    value_ = Value();
    if (Click) {
      Handler click = Click;
      click();
    }
  }
}

// ---- PictureBox ----

LRESULT CALLBACK PictureProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = static_cast<PictureBox*>(BoundObject<Control>(h, msg, lp));
  auto paint = [&]() -> LRESULT {
    if (msg == WM_PAINT) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT r;
      GetClientRect(h, &r);
      if (self) {
        FillRect(dc, &r, self->BackBrush());
      } else {
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
      }
      if (self && self->picture_) {
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, self->picture_);
        BITMAP bm;
        GetObjectA(self->picture_, sizeof bm, &bm);
        BitBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
      }
      EndPaint(h, &ps);
      return 0;
    }
    if (msg == WM_ERASEBKGND) return 1;
    return DefWindowProcA(h, msg, wp, lp);
  };
  return Guarded(msg, paint, [&] { return DefWindowProcA(h, msg, wp, lp); });
}

const char* PictureBox::ClassName() const {
  static bool registered = [] {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = PictureProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kPictureClass;
    return RegisterClassExA(&wc) != 0;
  }();
  (void)registered;
  return kPictureClass;
}

DWORD PictureBox::Style() const { return 0; }

void PictureBox::AfterCreate() { InvalidateRect(Hwnd(), nullptr, TRUE); }

void PictureBox::SetPicture(HBITMAP picture) {
  picture_ = picture;
  if (Hwnd()) InvalidateRect(Hwnd(), nullptr, TRUE);
}

// ---- Timer ----

Timer::Timer(Form* parent) : parent_(parent), id_(NextControlId()) { parent_->AddTimer(this); }

Timer::~Timer() {
  Stop();
  parent_->RemoveTimer(this);
}

void Timer::SetInterval(int ms) {
  interval_ = ms;
  // Start does nothing while the timer runs, so it must stop first for the new interval to count.
  // An interval of zero or less leaves it stopped.
  Stop();
  Start();
}

void Timer::SetEnabled(bool e) {
  enabled_ = e;
  if (e) {
    // Enabling restarts the interval, as switching a timer off and on again does.
    Stop();
    Start();
  } else {
    Stop();
  }
}

void Timer::Start() {
  if (running_ || !enabled_ || interval_ <= 0 || !parent_->Hwnd()) return;
  running_ = SetTimer(parent_->Hwnd(), id_, static_cast<UINT>(interval_), nullptr) != 0;
}

void Timer::Stop() {
  if (!running_) return;
  if (parent_->Hwnd()) KillTimer(parent_->Hwnd(), id_);
  running_ = false;
}

void Timer::Fire() {
  if (inTick_ || !running_ || !Tick) return;
  inTick_ = true;
  // Over however the tick ends: one that throws must not stop its timer for good. (An unloaded
  // form's object lives on until the message loop is back at its top level.)
  struct Over {
    bool& inTick;
    ~Over() { inTick = false; }
  } over{inTick_};
  Handler tick = Tick;
  tick();
}

}  // namespace toolkit
