// The reference-time window.
#include "countdown/frmReference.h"

#include <algorithm>

#include "app/Forms.h"
#include "countdown/frmTimer.h"

namespace {

// Twips: the picker's design width, its margin on either side and the Ok's width.
constexpr int kPickerWidth = 1335;
constexpr int kMargin = 75;
constexpr int kOkWidth = 375;

SYSTEMTIME Stamp(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
  SYSTEMTIME st{};
  st.wYear = year;
  st.wMonth = month;
  st.wDay = day;
  st.wHour = hour;
  st.wMinute = minute;
  st.wSecond = second;
  return st;
}

}  // namespace

frmReference::frmReference() {
  caption_ = "Reference Time";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  startUpPosition_ = toolkit::StartUpPosition::CenterScreen;
  // The Ok button sits 735 twips down, so the 810 twips are the inside of the window.
  clientSizeGiven_ = true;
  showInTaskbar_ = false;
  backColor_ = 0x00C0C0C0;

  DTPicker1.SetRange(Stamp(1601, 1, 1, 0, 0, 0), Stamp(9999, 12, 31, 23, 59, 59));
  // Date and time to the second: the countdown takes all of it.
  DTPicker1.SetFormat("yyyy-MM-dd HH:mm:ss");
  DTPicker1.SetValue(Stamp(2003, 9, 13, 0, 0, 0));
  // The picker is as wide as its whole text needs in its font, never narrower than its design
  // width; the window keeps its margins beside it and the Ok centred under it.
  const int picker = std::max(kPickerWidth, DTPicker1.WidthToShowFormat());
  const int width = picker + 2 * kMargin;
  SetDesignBounds(0, 0, width, 810);
  DTPicker1.SetBounds(kMargin, 120, picker, 300);

  Command4.SetCaption("Ok");
  Command4.SetBounds((width - kOkWidth) / 2, 480, kOkWidth, 255);
  Command4.SetGraphical(true);
  Command4.SetBackColor(0x00FFFFFF);
  Command4.Click = [this] { Command4_Click(); };
}

void frmReference::Command4_Click() {
  toolkit::Alive alive = this->LifeToken();
  // The restart reads the picker's value as it stands now, then the pick has done its work.
  forms.get<frmTimer>().cmdStopTimer();
  forms.get<frmTimer>().cmdStartTimer();
  if (alive) Unload();
}
