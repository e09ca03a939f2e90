// The flat white command buttons that the chooser, the control panel, the sound chooser and the
// list editors share.
#pragma once

#include "toolkit/Controls.h"

namespace ui {

// A graphical (flat) button, white, in Arial 8.25, with its caption and place in twips.
void SetUpFlatButton(toolkit::CommandButton& button, const char* caption, int left, int top,
                     int width, int height);

}  // namespace ui
