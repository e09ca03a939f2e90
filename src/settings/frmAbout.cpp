// The About window: a fixed tool window of three labels, the title and version filled in from
// the version resource when it loads.
#include "settings/frmAbout.h"

#include <string>

#include "toolkit/AppInfo.h"

namespace {

// The labels span the whole client area, which the window's size gives.
constexpr int kWidth = 2895;
constexpr int kHeight = 1815;

constexpr COLORREF kBarBack = 0x00808080;
constexpr COLORREF kBarText = 0x00E0E0E0;

}  // namespace

frmAbout::frmAbout() {
  caption_ = "About";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  showInTaskbar_ = false;
  startUpPosition_ = toolkit::StartUpPosition::CenterOwner;
  // The size is the inside of the window: measured with the title bar, the bottom of the
  // description and the whole version bar would sit under the frame.
  clientSizeGiven_ = true;
  SetDesignBounds(0, 0, kWidth, kHeight);
  backColor_ = 0x00E0E0E0;

  const toolkit::Font plain{"Arial", 8.25};
  const toolkit::Font bold{"Arial", 8.25, true};

  lblTitle.SetBounds(0, 0, kWidth, 240);
  lblTitle.SetBackColor(kBarBack);
  lblTitle.SetForeColor(kBarText);
  lblTitle.SetFont(bold);
  lblTitle.SetAlignment(toolkit::Alignment::Center);
  lblTitle.SetCaption("Application Title");

  lblDescription.SetBounds(0, 240, kWidth, 1365);
  lblDescription.SetBackColor(0x00C0C0C0);
  lblDescription.SetForeColor(0x00000000);
  lblDescription.SetFont(plain);
  // A line's first glyph may ink a pixel before its start, which the window's edge would cut.
  lblDescription.SetTextMargin(2);
  lblDescription.SetCaption(
      "A windows Timer that takes an input time frame and relays it against the system clock by "
      "a start time calculation. Then displaying a type of alert to indicate that the time you "
      "wanted has ben reached. ");

  lblVersion.SetBounds(0, 1608, kWidth, 225);
  lblVersion.SetBackColor(kBarBack);
  lblVersion.SetForeColor(kBarText);
  lblVersion.SetFont(bold);
  lblVersion.SetAlignment(toolkit::Alignment::Center);
  lblVersion.SetCaption("Version");
}

void frmAbout::Form_Load() {
  const toolkit::AppVersion& v = toolkit::AppVersionNumbers();
  lblVersion.SetCaption("Version " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                        std::to_string(v.revision));
  lblTitle.SetCaption(toolkit::AppTitle());
}
