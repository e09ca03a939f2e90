// The flat white command buttons.
#include "ui/FlatButton.h"

namespace ui {

// Writes caption, bounds, drawing style, colour and font straight into the caller's button and
// keeps no reference to the button.
void SetUpFlatButton(toolkit::CommandButton& button, const char* caption, int left, int top,
                     int width, int height) {
  button.SetCaption(caption);
  button.SetBounds(left, top, width, height);
  button.SetGraphical(true);
  button.SetBackColor(0x00FFFFFF);
  button.SetFont({"Arial", 8.25});
}

}  // namespace ui
