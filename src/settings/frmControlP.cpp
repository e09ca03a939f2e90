// The control panel: its face, the fill from the configuration files, the colour swatches that
// recolour the countdown window at once, and Ok, which saves eleven files and applies what it
// reads back to the menu's marks, the countdown window and the alert offset.
#include "settings/frmControlP.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Forms.h"
#include "app/Repair.h"
#include "config/Catalogue.h"
#include "config/Config.h"
#include "countdown/ColorSlots.h"
#include "countdown/frmTimer.h"
#include "settings/Module1.h"
#include "settings/frmMinE.h"
#include "settings/frmSecE.h"
#include "settings/frmSound.h"
#include "toolkit/Events.h"
#include "tray/frmMenu.h"
#include "ui/FlatButton.h"

namespace {

constexpr COLORREF kFaceColor = 0x00C0C0C0;
constexpr COLORREF kBandBack = 0x00808080;
constexpr COLORREF kBandText = 0x00E0E0E0;
constexpr COLORREF kRowText = 0x00404040;

constexpr int kWidth = 3165;
// The colour boxes take the text bare: Ok adds the quotes.
constexpr char kColorTip[] = "Enter decimal or HEX Values without \"\"";

// What the loader finds in the files: the four colours in the order of their slots, then the
// rest in the order it reads them.
struct Stored {
  countdown::ColorTexts colors;
  std::string onTop, sound, balloon, soundPath, verify, alertTime, alertColors;
};
constexpr std::pair<std::string_view, std::string Stored::*> kFillOrder[] = {
    {config::kOntopCfg, &Stored::onTop},         {config::kSoundCfg, &Stored::sound},
    {config::kBalloonCfg, &Stored::balloon},     {config::kSoundTxt, &Stored::soundPath},
    {config::kVerifyCfg, &Stored::verify},       {config::kAlertTimeTxt, &Stored::alertTime},
    {config::kAColorsCfg, &Stored::alertColors},
};

// Ok saves when any one of these is there. "BalloonIcon.cfg" has always counted although nothing
// writes it, and "AColors.cfg" never has.
constexpr std::string_view kSaveGate[] = {
    config::kTimeFontTxt, config::kTimeBackTxt, config::kTimeNFontTxt, config::kTimeNBackTxt,
    config::kOntopCfg,    config::kSoundCfg,    config::kBalloonCfg,   config::kBalloonIconCfg,
    config::kSoundTxt,    config::kVerifyCfg,   config::kAlertTimeTxt};

// Ok's rule for the alert time: the empty text (no balloon and no sound), or a whole number of
// seconds that the display can show, 0 to 59, in one or two digits.
bool IsAlertTime(const std::string& text) {
  if (text.empty()) return true;
  if (text.size() > 2 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  return std::stoi(text) <= 59;
}
constexpr char kAlertTimeMessage[] =
    "Alert Time must be a whole number of seconds from 0 to 59, or empty for no balloon and no "
    "sound.";

std::string Read(std::string_view name) { return config::ReadLastField(config::Path(name)); }

bool WriteSwitch(std::string_view name, const toolkit::CheckBox& box, std::string_view on) {
  return config::WriteValueFile(config::Path(name), box.Value() == 1 ? on : std::string_view());
}

// Names each file that was not written, as the list editors do for theirs.
std::string NotSavedMessage(const std::vector<std::string_view>& failed, size_t written) {
  const std::string others = written > 0 ? "The other settings were saved. " : "";
  const std::string keeps = "The panel keeps your changes: make sure that " +
                            std::string(failed.size() == 1 ? "the file is" : "these files are") +
                            " not read-only or open in another program, then press Ok again.";
  if (failed.size() == 1) {
    return std::string(failed.front()) + " could not be written, so its setting was not saved. " +
           others + keeps;
  }
  std::string list;
  for (std::string_view name : failed) list += std::string(name) + "\r\n";
  return "These files could not be written, so their settings were not saved:\r\n\r\n" + list +
         "\r\n" + others + keeps;
}

void SetUpLabel(toolkit::Label& label, const char* caption, int left, int top, int width,
                int height = 255) {
  label.SetCaption(caption);
  label.SetBounds(left, top, width, height);
  label.SetBackColor(kFaceColor);
  label.SetForeColor(kRowText);
}

void SetUpBand(toolkit::Label& label, const char* caption, int top, int height) {
  label.SetCaption(caption);
  label.SetBounds(0, top, kWidth, height);
  label.SetBackColor(kBandBack);
  label.SetForeColor(kBandText);
  label.SetFont({"Arial", 12, true});
  label.SetAlignment(toolkit::Alignment::Center);
}

void SetUpCheck(toolkit::CheckBox& box, int top) {
  box.SetCaption("Checked = On");
  box.SetBounds(1740, top, 1365, 255);
  box.SetBackColor(kFaceColor);
  box.SetForeColor(kRowText);
}

// A colour row, top to bottom: the colour slot it edits, and its swatch and text box.
struct ColorRow {
  const countdown::ColorSlot& slot;
  toolkit::CommandButton frmControlP::*swatch;
  toolkit::TextBox frmControlP::*box;
};
const ColorRow kColorRows[] = {
    {countdown::SlotFor(config::kTimeBackTxt), &frmControlP::Timerback, &frmControlP::Text1},
    {countdown::SlotFor(config::kTimeFontTxt), &frmControlP::Timerfont, &frmControlP::Text2},
    {countdown::SlotFor(config::kTimeNBackTxt), &frmControlP::TimeBack, &frmControlP::Text3},
    {countdown::SlotFor(config::kTimeNFontTxt), &frmControlP::TimeFont, &frmControlP::Text4},
};
static_assert(std::size(kColorRows) == countdown::kColorSlots.size());

const ColorRow& RowFor(const countdown::ColorSlot& slot) {
  for (const ColorRow& row : kColorRows) {
    if (&row.slot == &slot) return row;
  }
  return kColorRows[0];  // not reached: every slot has its row
}

}  // namespace

frmControlP::frmControlP() {
  caption_ = "Control Panel";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  showInTaskbar_ = false;
  // All of it client area: the Ok row sits at the very bottom, and a title bar taken out of the
  // height would cut it off.
  clientSizeGiven_ = true;
  backColor_ = kFaceColor;
  SetDesignBounds(0, 0, kWidth, 6090);
  // The menu names no owner, so the panel opens in the middle of the screen. Not over the
  // countdown window: on top of all others, that would stand in front of the panel's middle rows
  // and take the clicks meant for them.
  startUpPosition_ = toolkit::StartUpPosition::CenterOwner;

  SetUpBand(lblColors, "Colors Configuration.", 0, 300);
  SetUpBand(lblProperties, "Propertys Configuration", 1800, 300);
  SetUpBand(lblButtonStrip, "", 5640, 450);

  // The colour rows: text box at the left, swatch in the middle, caption at the right.
  struct ColorLayout {
    toolkit::TextBox* box;
    toolkit::CommandButton* swatch;
    toolkit::Label* label;
    const char* caption;
    const char* tip;
    COLORREF design;
    int top;
  } colorRows[] = {
      {&Text1, &Timerback, &lblTimerBackground, "Timer Background", "Timer background color",
       kFaceColor, 350},
      {&Text2, &Timerfont, &lblTimerFont, "Timer Font", "Timer font color", 0, 720},
      {&Text3, &TimeBack, &lblTimeBackground, "Time Background", "Time background color",
       kFaceColor, 1080},
      {&Text4, &TimeFont, &lblTimeFont, "Time Font", "Time font color", 0, 1440},
  };
  for (const ColorLayout& r : colorRows) {
    r.box->SetBounds(60, r.top, 1035, 285);
    r.box->SetToolTipText(kColorTip);
    // No caption: the button is a swatch of its colour.
    r.swatch->SetBounds(1155, r.top, 375, 285);
    r.swatch->SetGraphical(true);
    r.swatch->SetBackColor(r.design);
    r.swatch->SetToolTipText(r.tip);
    SetUpLabel(*r.label, r.caption, 1620, r.top + 30, 1485);
  }

  // The other rows: caption at the left, control at the right.
  struct SwitchLayout {
    toolkit::CheckBox* box;
    toolkit::Label* label;
    const char* caption;
    int top;
  } switchRows[] = {
      {&Check1, &lblBalloonAlert, "Balloon Alert", 2160},
      {&Check2, &lblSoundAlert, "Sound Alert", 2520},
      {&Check5, &lblColorAlert, "Color Alert", 2880},
      {&Check3, &lblWindowOnTop, "Window On Top", 3240},
      {&Check4, &lblVerifyConfig, "Verify Config", 3600},
  };
  for (const SwitchLayout& r : switchRows) {
    SetUpLabel(*r.label, r.caption, 60, r.top, 1575);
    SetUpCheck(*r.box, r.top);
  }

  SetUpLabel(lblAlertTime, "Alert Time", 60, 3960, 1575);
  Text11.SetBounds(1740, 3960, 420, 285);
  SetUpLabel(lblInSeconds, "In Seconds", 2220, 3990, 900);
  SetUpLabel(lblMinutesEditor, "Minutes Editor", 60, 4320, 1575);
  ui::SetUpFlatButton(MinE, "Open", 1740, 4320, 735, 255);
  SetUpLabel(lblSecondsEditor, "Seconds Editor", 60, 4680, 1575);
  ui::SetUpFlatButton(Command4, "Open", 1740, 4680, 735, 255);
  // A shorter row: the path box follows it closely.
  SetUpLabel(lblSoundFile, "Sound File Location", 60, 5040, 1575, 225);
  ui::SetUpFlatButton(find, "Find", 1740, 5040, 615, 225);
  ui::SetUpFlatButton(Command5, "Open", 2415, 5040, 615, 225);
  Text9.SetBounds(0, 5280, kWidth, 285);
  Text9.SetText(std::string(config::DefaultSoundFile));
  Text9.SetToolTipText("Directory path of .wav file");

  ui::SetUpFlatButton(Command1, "Ok", 120, 5760, 735, 255);
  ui::SetUpFlatButton(cmdRef, "Refresh", 1215, 5760, 735, 255);
  cmdRef.SetToolTipText("Refresh content");
  ui::SetUpFlatButton(Command2, "Cancel", 2310, 5760, 735, 255);

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  cmdRef.Click = [this] { cmdRef_Click(); };
  find.Click = [this] { find_Click(); };
  MinE.Click = [this] { MinE_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Timerback.Click = [this] { Timerback_Click(); };
  Timerfont.Click = [this] { Timerfont_Click(); };
  TimeBack.Click = [this] { TimeBack_Click(); };
  TimeFont.Click = [this] { TimeFont_Click(); };
}

// Each step goes ahead whether the one before it worked or not.
void frmControlP::Form_Load() {
  KeepOnScreen();
  Command3();
  // The swatches show what the countdown window shows now, which need not be what the files
  // say (after "Emergency Fix", or a colour text that does not convert).
  frmTimer& timer = forms.get<frmTimer>();
  for (const ColorRow& row : kColorRows) (this->*row.swatch).SetBackColor(row.slot.Get(timer));
}

// On a screen too small for the whole panel, keep its title bar and top rows on the monitor's
// work area.
void frmControlP::KeepOnScreen() {
  RECT r;
  if (!GetWindowRect(Hwnd(), &r)) return;
  MONITORINFO mi = {};
  mi.cbSize = sizeof mi;
  if (!GetMonitorInfoA(MonitorFromWindow(Hwnd(), MONITOR_DEFAULTTONEAREST), &mi)) return;
  const RECT& work = mi.rcWork;
  const int w = r.right - r.left, h = r.bottom - r.top;
  const int x = std::max<int>(work.left, std::min<int>(r.left, work.right - w));
  const int y = std::max<int>(work.top, std::min<int>(r.top, work.bottom - h));
  if (x != r.left || y != r.top) {
    SetWindowPos(Hwnd(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void frmControlP::Command3() { Check(); }

// The loader. It never touches the swatches: those keep what was picked until Ok or Cancel.
void frmControlP::Check() {
  Stored v;
  if (!config::DirectoryExists(config::Path(config::kColorsDir))) {
    // Without "Colors\" the configuration is beyond reading file by file: everything counts as
    // empty and the repair rebuilds it.
    app::CallForRepair();
  } else {
    for (size_t i = 0; i < countdown::kColorSlots.size(); ++i) {
      v.colors[i] = app::ReadOrCallForRepair(countdown::kColorSlots[i].file);
    }
    for (const auto& [name, field] : kFillOrder) v.*field = app::ReadOrCallForRepair(name);
  }

  // Nothing at all in the colours and the sound: the boxes keep what they show rather than go
  // blank, and the repair puts the files right.
  const bool noColor =
      std::all_of(v.colors.begin(), v.colors.end(), [](const std::string& c) { return c.empty(); });
  if (noColor && v.soundPath.empty()) {
    app::CallForRepair();
  } else {
    for (const ColorRow& row : kColorRows) {
      (this->*row.box).SetText(v.colors[countdown::SlotIndex(row.slot)]);
    }
    Text9.SetText(v.soundPath);
  }

  // Any text at all, "0" too, is on.
  Check3.SetValue(!v.onTop.empty());
  Check2.SetValue(!v.sound.empty());
  Check1.SetValue(!v.balloon.empty());
  Check4.SetValue(!v.verify.empty());
  Check5.SetValue(!v.alertColors.empty());
  Text11.SetText(v.alertTime);
}

void frmControlP::cmdRef_Click() { Check(); }

void frmControlP::Command1_Click() {
  if (!IsAlertTime(Text11.Text())) {
    // An offset the display never shows would save an alert that never comes. Nothing is
    // written, and the panel stays with every edit for the user to put right.
    toolkit::MsgBox(kAlertTimeMessage, Caption());
    return;
  }
  const bool anyThere =
      std::any_of(std::begin(kSaveGate), std::end(kSaveGate),
                  [](std::string_view n) { return config::FileExists(config::Path(n)); });
  if (anyThere) {
    size_t written = 0;
    const std::vector<std::string_view> failed = Save(written);
    ApplySaved(failed);
    if (!failed.empty()) {
      // What could not be saved is still only in the boxes: the panel stays with every edit, so
      // that the user can put the cause right and press Ok again, or Cancel. The message comes
      // last, as it lets events run and the repair may close the panel behind it.
      toolkit::MsgBox(NotSavedMessage(failed, written), Caption());
      return;
    }
  } else {
    // Nothing of the configuration left to save into: the repair comes first.
    app::CallForRepair();
  }
  Unload();
}

// Eleven writes, each replacing its file with one line. A write that fails (say into a missing
// "Colors\", or a read-only file, which the writers leave alone) is skipped and the next goes
// ahead. The boxes are written as they stand: the quotes go around a colour text without a look
// inside it.
std::vector<std::string_view> frmControlP::Save(size_t& written) {
  std::vector<std::string_view> failed;
  written = 0;
  auto note = [&](std::string_view name, bool done) {
    if (done) {
      ++written;
    } else {
      failed.push_back(name);
    }
  };
  for (const countdown::ColorSlot& slot : countdown::kColorSlots) {
    note(slot.file,
         config::WriteQuotedValueFile(config::Path(slot.file), (this->*RowFor(slot).box).Text()));
  }
  note(config::kOntopCfg, WriteSwitch(config::kOntopCfg, Check3, "1"));
  note(config::kSoundCfg, WriteSwitch(config::kSoundCfg, Check2, "1"));
  note(config::kBalloonCfg, WriteSwitch(config::kBalloonCfg, Check1, "1"));
  // A path with a comma goes between quotes, so that it reads back whole.
  note(config::kSoundTxt, WriteSoundFile(Text9.Text()));
  note(config::kVerifyCfg, WriteSwitch(config::kVerifyCfg, Check4, "On"));
  note(config::kAColorsCfg, WriteSwitch(config::kAColorsCfg, Check5, "On"));
  note(config::kAlertTimeTxt,
       config::WriteValueFile(config::Path(config::kAlertTimeTxt), Text11.Text()));
  return failed;
}

// What Ok applies comes from the files as they now read, not from the boxes. A file that could
// not be written holds what it held, and what was edited for it is only in the panel: nothing is
// applied from it, so the menu's marks, the alert time, the sound chooser and the countdown
// window's colours stay as they are for that file.
void frmControlP::ApplySaved(const std::vector<std::string_view>& failed) {
  auto saved = [&failed](std::string_view name) {
    return std::find(failed.begin(), failed.end(), name) == failed.end();
  };
  const std::string onTop = Read(config::kOntopCfg);
  const std::string sound = Read(config::kSoundCfg);
  const std::string balloon = Read(config::kBalloonCfg);
  const std::string soundPath = Read(config::kSoundTxt);
  const std::string alertTime = Read(config::kAlertTimeTxt);
  const std::string alertColors = Read(config::kAColorsCfg);
  const std::string alertBefore = AlertSeconds;

  frmMenu& menu = forms.MenuWindow();
  if (saved(config::kOntopCfg)) {
    if (!onTop.empty()) {
      forms.get<frmTimer>().ontop();
      menu.SetOnTopMarks(true);
    } else {
      // Only the marks: a countdown window that is on top stays there until "Normal" is picked.
      menu.SetOnTopMarks(false);
    }
  }
  if (saved(config::kSoundCfg)) menu.mnuDisSound.SetChecked(sound.empty());
  if (saved(config::kBalloonCfg)) menu.mnuDisBalloon.SetChecked(balloon.empty());
  if (saved(config::kAlertTimeTxt)) {
    if (!alertTime.empty()) {
      AlertSeconds = alertTime;
    } else {
      // No offset to alert at: the balloon and the sound stay quiet, whatever their switches say.
      menu.mnuDisBalloon.SetChecked(true);
      menu.mnuDisSound.SetChecked(true);
    }
  }
  if (saved(config::kAColorsCfg)) menu.mnuDisColors.SetChecked(alertColors.empty());

  // The windows that are open take what was saved at once, rather than keep showing and
  // playing the old settings until they are next loaded; those that are not loaded read the
  // files when they are.
  frmSound* chooser = forms.loaded<frmSound>();
  if (chooser && saved(config::kSoundTxt)) chooser->SetPath(soundPath);
  if (frmTimer* timer = forms.loaded<frmTimer>()) {
    // As the countdown window's own loader takes them, less the repair: Ok has just written
    // these files, and a colour whose text does not convert simply stays as it is. With all four
    // empty the loader takes none of them, so the window keeps the texts that its colours, and
    // the way back from the alarm colours, come from.
    countdown::ColorTexts colors;
    countdown::SlotChoice taken;
    for (size_t i = 0; i < colors.size(); ++i) {
      colors[i] = Read(countdown::kColorSlots[i].file);
      taken[i] = saved(countdown::kColorSlots[i].file);
    }
    countdown::TakeColorTexts(*timer, colors, taken);
    if (AlertSeconds != alertBefore) timer->Text1 = AlertSeconds + " Second Alert!";
  }
}

void frmControlP::Command2_Click() { Unload(); }

void frmControlP::find_Click() {
  toolkit::Alive alive = this->LifeToken();
  std::string picked = ShowOpen(Hwnd());
  // The dialog lets events run; the repair may have closed us behind it.
  if (!alive || picked.empty()) return;
  Text9.SetText(picked);
}

void frmControlP::MinE_Click() { ShowInFront(forms.get<frmMinE>()); }
void frmControlP::Command4_Click() { ShowInFront(forms.get<frmSecE>()); }
// A sound chooser that is open already keeps its own path; it does not take this Text9.
void frmControlP::Command5_Click() { ShowInFront(forms.get<frmSound>()); }

void frmControlP::Timerback_Click() { PickColor(0); }
void frmControlP::Timerfont_Click() { PickColor(1); }
void frmControlP::TimeBack_Click() { PickColor(2); }
void frmControlP::TimeFont_Click() { PickColor(3); }

// A cancelled dialog hands back the swatch's own colour, which then goes on to the countdown
// window and into the box all the same: what the panel shows and what the countdown window shows
// agree again.
void frmControlP::PickColor(size_t index) {
  const ColorRow& row = kColorRows[index];
  toolkit::CommandButton& swatch = this->*row.swatch;
  toolkit::Alive alive = this->LifeToken();
  const COLORREF picked = ShowColor(Hwnd(), swatch.BackColor());
  // The dialog lets events run; the repair may have closed us behind it.
  if (!alive) return;
  swatch.SetBackColor(picked);
  row.slot.Set(forms.get<frmTimer>(), swatch.BackColor());
  // Signed, as the colour texts are read: every colour the box shows converts back.
  (this->*row.box).SetText(std::to_string(static_cast<int32_t>(swatch.BackColor())));
}
