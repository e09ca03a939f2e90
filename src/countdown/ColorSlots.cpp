// The countdown window's four colour slots: reading and setting the label colour of each, and
// taking a set of colour texts.
#include "countdown/ColorSlots.h"

#include <algorithm>

namespace countdown {

COLORREF ColorSlot::Get(const frmTimer& timer) const {
  return back ? (timer.*label).BackColor() : (timer.*label).ForeColor();
}

void ColorSlot::Set(frmTimer& timer, COLORREF color) const {
  if (back) {
    (timer.*label).SetBackColor(color);
  } else {
    (timer.*label).SetForeColor(color);
  }
}

bool TakeColorTexts(frmTimer& timer, const ColorTexts& texts) {
  if (std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); })) {
    return false;
  }
  for (size_t i = 0; i < kColorSlots.size(); ++i) timer.*kColorSlots[i].text = texts[i];
  timer.Colors();
  return true;
}

}  // namespace countdown
