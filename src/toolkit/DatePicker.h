// DatePicker: the common controls' date-time picker as a control of a form. Its value is a local
// date and time to the second; the design value holds until the window exists.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

#include "toolkit/Controls.h"

namespace toolkit {

class DatePicker : public Control {
 public:
  explicit DatePicker(Form* parent);

  // The value the user sees: read from the control once it exists, else the design value.
  // Nothing when the control should exist and could not be made or read.
  std::optional<SYSTEMTIME> Value() const;
  void SetValue(const SYSTEMTIME& value);

  // The earliest and latest value the user can pick.
  void SetRange(const SYSTEMTIME& min, const SYSTEMTIME& max);
  // The display pattern, in the picker's own letters ("yyyy-MM-dd HH:mm:ss").
  void SetFormat(const std::string& format);
  // The width, in twips, that shows the format's widest text whole in the picker's font, beside
  // the drop-down button and inside the border. For formats of numbers only.
  int WidthToShowFormat() const;

 protected:
  const char* ClassName() const override { return DATETIMEPICK_CLASSA; }
  DWORD Style() const override { return WS_TABSTOP; }
  void AfterCreate() override;

 private:
  void SendRange() const;

  SYSTEMTIME value_{};
  SYSTEMTIME range_[2]{};
  bool hasRange_ = false;
  std::string format_;
};

}  // namespace toolkit
