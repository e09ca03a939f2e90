// The countdown window's four colour slots: the file each colour is kept in, the hidden text
// that holds it on the countdown window, and the label colour it gives. The countdown window's
// loader, "Re Apend" and the control panel all go by this one table.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <string_view>

#include "config/Catalogue.h"
#include "countdown/frmTimer.h"

namespace countdown {

struct ColorSlot {
  std::string_view file;  // in the configuration directory
  std::string frmTimer::*text;
  toolkit::Label frmTimer::*label;
  bool back;  // the label's back colour, else its text colour
  // What "Re Apend" says when the file is missing; null for nothing said.
  const char* missingMessage;

  COLORREF Get(const frmTimer& timer) const;
  void Set(frmTimer& timer, COLORREF color) const;
  // The hidden text's colour onto the label; a text that does not convert leaves the label as
  // it is.
  void Apply(frmTimer& timer) const;
};

// In the order the files are read and written. The digits' text colour file has always been
// announced under an older name, and the time-frame label's background goes straight to the
// repair.
inline constexpr auto kColorSlots = std::to_array<ColorSlot>({
    {config::kTimeFontTxt, &frmTimer::txtTimeF, &frmTimer::lblCountDown, false,
     "TitleFont.txt was not found, so I will create it."},
    {config::kTimeBackTxt, &frmTimer::txtTimeB, &frmTimer::lblCountDown, true,
     "TimeBack.txt was not found, so I will create it."},
    {config::kTimeNFontTxt, &frmTimer::txtTimeNF, &frmTimer::TimerTime, false,
     "TimeNFont.txt was not found, so I will create it."},
    {config::kTimeNBackTxt, &frmTimer::txtTimeNB, &frmTimer::TimerTime, true, nullptr},
});

// One colour text for each slot, in the table's order, and a choice of slots.
using ColorTexts = std::array<std::string, kColorSlots.size()>;
using SlotChoice = std::array<bool, kColorSlots.size()>;
inline constexpr SlotChoice kEverySlot = {true, true, true, true};

// The slot kept in the file; the file must be one of the table's.
consteval const ColorSlot& SlotFor(std::string_view file) {
  for (const ColorSlot& slot : kColorSlots) {
    if (slot.file == file) return slot;
  }
  throw "no colour slot for that file";  // so a file of none stops the build
}

// Where the slot stands in the table, and so in a ColorTexts.
constexpr size_t SlotIndex(const ColorSlot& slot) {
  return static_cast<size_t>(&slot - kColorSlots.data());
}

// The colour texts of the chosen slots go into the countdown window's hidden texts and are
// applied; the others stay as they are. All four texts empty is nothing to go by: the texts and
// the colours stay, and the result is false.
bool TakeColorTexts(frmTimer& timer, const ColorTexts& texts, const SlotChoice& taken = kEverySlot);

}  // namespace countdown
