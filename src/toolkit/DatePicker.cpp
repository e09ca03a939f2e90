// The date-time picker control.
#include "toolkit/DatePicker.h"

#include "toolkit/Form.h"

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

void DatePicker::SendRange() const {
  if (!Hwnd() || !hasRange_) return;
  SendMessageA(Hwnd(), DTM_SETRANGE, GDTR_MIN | GDTR_MAX,
               reinterpret_cast<LPARAM>(const_cast<SYSTEMTIME*>(range_)));
}

}  // namespace toolkit
