// The countdown window's four colour slots: reading and setting the label colour of each, and
// taking a set of colour texts.
#include "countdown/ColorSlots.h"

#include <algorithm>

#include "config/Parse.h"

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

void ColorSlot::Apply(frmTimer& timer) const {
  if (auto c = config::ColorFromText(timer.*text)) Set(timer, COLORREF(*c));
}

bool TakeColorTexts(frmTimer& timer, const ColorTexts& texts, const SlotChoice& taken) {
  if (std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); })) {
    return false;
  }
  for (size_t i = 0; i < kColorSlots.size(); ++i) {
    if (!taken[i]) continue;
    timer.*kColorSlots[i].text = texts[i];
    kColorSlots[i].Apply(timer);
  }
  return true;
}

}  // namespace countdown
