// The date-time picker control.
#include "toolkit/DatePicker.h"

#include <algorithm>

#include "toolkit/Form.h"
#include "toolkit/Twips.h"

namespace toolkit {

DatePicker::DatePicker(Form* parent) : Control(parent) {
  backColor_ = 0x00FFFFFF;
  GetLocalTime(&value_);
}

void DatePicker::AfterCreate() {
  // Range first: a value outside the old range would be moved into it.
  SendRange();
  if (!format_.empty()) {
    SendMessageA(Hwnd(), DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(format_.c_str()));
  }
  SendMessageA(Hwnd(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&value_));
}

std::optional<SYSTEMTIME> DatePicker::Value() const {
  if (!Hwnd()) {
    // Before the form loads the design value stands; on a loaded form a missing control means
    // the picker could not be made, and there is no value to give.
    if (Parent()->Hwnd()) return std::nullopt;
    return value_;
  }
  // GDT_VALID is 0, which is also what a message to a window that is gone gives back.
  SYSTEMTIME st{};
  if (!IsWindow(Hwnd()) ||
      SendMessageA(Hwnd(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)) != GDT_VALID) {
    return std::nullopt;
  }
  return st;
}

void DatePicker::SetValue(const SYSTEMTIME& value) {
  value_ = value;
  if (Hwnd()) SendMessageA(Hwnd(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&value_));
}

void DatePicker::SetRange(const SYSTEMTIME& min, const SYSTEMTIME& max) {
  range_[0] = min;
  range_[1] = max;
  hasRange_ = true;
  SendRange();
}

void DatePicker::SetFormat(const std::string& format) {
  format_ = format;
  if (Hwnd()) SendMessageA(Hwnd(), DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(format_.c_str()));
}

int DatePicker::WidthToShowFormat() const {
  HDC dc = GetDC(nullptr);
  if (!dc) return Width();
  UniqueFont font = MakeFont(GetFont());
  HGDIOBJ old = SelectObject(dc, font.get());
  // Each field shows digits, and a digit may be wider than another: every letter of the
  // pattern as the widest digit gives the longest text the picker can show.
  char widest = '0';
  int widestWidth = 0;
  for (char digit = '0'; digit <= '9'; ++digit) {
    SIZE size = {};
    GetTextExtentPoint32A(dc, &digit, 1, &size);
    if (size.cx > widestWidth) {
      widest = digit;
      widestWidth = size.cx;
    }
  }
  std::string longest = format_;
  std::replace_if(
      longest.begin(), longest.end(), [](char c) { return IsCharAlphaA(c); }, widest);
  SIZE text = {};
  GetTextExtentPoint32A(dc, longest.c_str(), static_cast<int>(longest.size()), &text);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // The sunken border on both sides, a little lead before the first field and after the last
  // (where a glyph may reach past its advance), and the drop-down button.
  const int edges = 2 * GetSystemMetrics(SM_CXEDGE);
  constexpr int kLeads = 2 * 3;
  return ToTwipsX(text.cx + edges + kLeads + GetSystemMetrics(SM_CXVSCROLL));
}

void DatePicker::SendRange() const {
  if (!Hwnd() || !hasRange_) return;
  SendMessageA(Hwnd(), DTM_SETRANGE, GDTR_MIN | GDTR_MAX,
               reinterpret_cast<LPARAM>(const_cast<SYSTEMTIME*>(range_)));
}

}  // namespace toolkit
