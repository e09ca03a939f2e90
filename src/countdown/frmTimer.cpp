// The countdown window: its face, its place on the screen, the settings loader, the colour and
// on-top operations, and the countdown engine that drives the display.
#include "countdown/frmTimer.h"

#include <array>
#include <string_view>

#include "app/Forms.h"
#include "app/Repair.h"
#include "config/Catalogue.h"
#include "config/Config.h"
#include "countdown/Engine.h"
#include "countdown/frmReference.h"
#include "countdown/frmStart.h"
#include "toolkit/Clock.h"
#include "toolkit/Events.h"
#include "tray/Module2.h"
#include "tray/frmMenu.h"
#include "ui/WindowOps.h"

std::string AlertSeconds;

namespace {

constexpr COLORREF kFaceColor = 0x00E0E0E0;
constexpr COLORREF kAlarmBack = 0;
constexpr COLORREF kAlarmText = 8454143;  // 0x0080FFFF, light yellow

// The four colour files in the order they are read, with what "Re Apend" says when one is
// missing. The digits' text colour file has always been announced under its old name, and the
// time-frame label's background goes straight to the repair.
struct ColorFile {
  std::string_view name;
  const char* missingMessage;
};
constexpr std::array<ColorFile, 4> kColorFiles = {{
    {config::kTimeFontTxt, "TitleFont.txt was not found, so I will create it."},
    {config::kTimeBackTxt, "TimeBack.txt was not found, so I will create it."},
    {config::kTimeNFontTxt, "TimeNFont.txt was not found, so I will create it."},
    {config::kTimeNBackTxt, nullptr},
}};

// The four colour texts, each missing file calling for the repair (after its message, for "Re
// Apend"). All four empty calls for it once more and gives nothing: the colours then stay.
std::optional<std::array<std::string, 4>> ReadColorTexts(bool announceMissing) {
  std::array<std::string, 4> values;
  bool anyValue = false;
  for (size_t i = 0; i < kColorFiles.size(); ++i) {
    const std::string path = config::Path(kColorFiles[i].name);
    if (config::FileExists(path)) {
      values[i] = config::ReadLastField(path);
    } else {
      if (announceMissing && kColorFiles[i].missingMessage) {
        toolkit::MsgBox(kColorFiles[i].missingMessage);
      }
      app::CallForRepair();
    }
    anyValue = anyValue || !values[i].empty();
  }
  if (!anyValue) {
    app::CallForRepair();
    return std::nullopt;
  }
  return values;
}

void ApplyColorTexts(frmTimer& timer, const std::array<std::string, 4>& values) {
  timer.txtTimeF = values[0];
  timer.txtTimeB = values[1];
  timer.txtTimeNF = values[2];
  timer.txtTimeNB = values[3];
  timer.Colors();
}

countdown::LocalTime ToLocalTime(const SYSTEMTIME& st) {
  return {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}

}  // namespace

frmTimer::frmTimer() {
  caption_ = "Keldmark";
  borderStyle_ = toolkit::BorderStyle::None;
  showInTaskbar_ = false;
  clientSizeGiven_ = true;
  backColor_ = kFaceColor;
  SetDesignBounds(13110, 2595, 915, 555);

  // The labels are a little wider than the window, and the lower one a little taller; the
  // window clips them.
  lblCountDown.SetBounds(0, 0, 960, 315);
  lblCountDown.SetFont({"Arial", 14.25, true});
  lblCountDown.SetAlignment(toolkit::Alignment::Center);
  TimerTime.SetBounds(0, 315, 960, 285);
  TimerTime.SetFont({"Arial", 11.25, true});
  TimerTime.SetAlignment(toolkit::Alignment::Center);
  for (toolkit::Label* label : {&lblCountDown, &TimerTime}) {
    label->SetForeColor(GetSysColor(COLOR_BTNTEXT));
    label->SetBackColor(kFaceColor);
    label->MouseDown = [this](int button, int, int, int) { Label_MouseDown(button); };
  }

  // The colour boxes' design texts keep their quotes, so they convert to no colour.
  txtTimeF = "\"0,0,0\"";
  txtTimeB = "\"12632256\"";
  txtTimeNF = "\"0,0,0\"";
  txtTimeNB = "\"12632256\"";

  tmrDisplayTime.SetInterval(250);
  tmrDisplayTime.SetEnabled(false);
  tmrDisplayTime.Tick = [this] { tmrDisplayTime_Timer(); };
}

void frmTimer::Form_Load() {
  // A missing, empty or unreadable edge leaves the design value; neither file calls for repair.
  const std::string left = config::ReadLastField(config::Path(config::kTimerLTxt));
  const std::string top = config::ReadLastField(config::Path(config::kTimerTTxt));
  if (auto l = config::ParsePosition(left)) SetLeft(*l);
  if (auto t = config::ParsePosition(top)) SetTop(*t);
  Load_Click();
}

void frmTimer::Form_Unload() {
  // Each step goes ahead whether the one before it worked or not.
  config::WritePositionFile(config::Path(config::kTimerLTxt), Left());
  config::WritePositionFile(config::Path(config::kTimerTTxt), Top());
  ShellTrayRemove();
  Unhook();
}

// The settings loader: colours, the on-top state and the three alert switches, from the files.
void frmTimer::Load_Click() {
  if (auto colors = ReadColorTexts(false)) ApplyColorTexts(*this, *colors);

  const std::string onTop = app::ReadOrCallForRepair(config::kOntopCfg);
  const std::string sound = app::ReadOrCallForRepair(config::kSoundCfg);
  const std::string balloon = app::ReadOrCallForRepair(config::kBalloonCfg);
  // The colour flash has been optional longer than the others: no file just means off.
  const std::string alertColors = config::ReadLastField(config::Path(config::kAColorsCfg));

  forms.MenuWindow().SetOnTopMarks(!onTop.empty());
  if (forms.MenuWindow().mnuOnTop.Checked()) {
    ontop();
  } else {
    forms.MenuWindow().SetOnTopMarks(false);
  }
  forms.MenuWindow().mnuDisSound.SetChecked(sound.empty());
  forms.MenuWindow().mnuDisBalloon.SetChecked(balloon.empty());
  forms.MenuWindow().mnuDisColors.SetChecked(alertColors.empty());
}

// Each colour on its own: a text that does not convert leaves just that one as it was.
void frmTimer::Colors() {
  if (auto c = config::ColorFromText(txtTimeF)) lblCountDown.SetForeColor(COLORREF(*c));
  if (auto c = config::ColorFromText(txtTimeB)) lblCountDown.SetBackColor(COLORREF(*c));
  if (auto c = config::ColorFromText(txtTimeNF)) TimerTime.SetForeColor(COLORREF(*c));
  if (auto c = config::ColorFromText(txtTimeNB)) TimerTime.SetBackColor(COLORREF(*c));
}

// The alarm colours go on the labels only; the boxes keep the loaded colours for the way back.
void frmTimer::dColors() {
  lblCountDown.SetBackColor(kAlarmBack);
  lblCountDown.SetForeColor(kAlarmText);
  TimerTime.SetBackColor(kAlarmBack);
  TimerTime.SetForeColor(kAlarmText);
}

void frmTimer::ontop() {
  forms.MenuWindow().SetOnTopMarks(true);
  if (forms.MenuWindow().mnuOnTop.Checked()) TopMost(-1);
}

void frmTimer::normal() {
  forms.MenuWindow().SetOnTopMarks(false);
  if (forms.MenuWindow().mnuNormal.Checked()) TopMost(0);
}

void frmTimer::TopMost(int value) { ui::TopMost(*this, value); }

void frmTimer::Label_MouseDown(int button) { DragOrShowFunctionsMenu(*this, button); }

// ---- The countdown engine ----

void frmTimer::cmdStartTimer(StartKind kind) {
  std::optional<int16_t> minutes = countdown::MinutesFromText(forms.get<frmStart>().Combo1.Text());
  // The placeholder "Time Frames" after "Change Time" reads as 0 minutes: a restart then would
  // freeze the display on a window that still looks alive, so it goes on with the last frame
  // that counted.
  const bool counts = minutes && countdown::FrameSeconds(*minutes);
  if (!counts && kind == StartKind::kRestart && lastFrame_) minutes = lastFrame_;
  // Otherwise a text whose minutes do not fit 16 bits starts nothing; the stop before it stands.
  if (minutes) StartTimer(*minutes);
}

void frmTimer::cmdStopTimer() { StopTimer(); }

void frmTimer::StartTimer(int16_t iPeriod) {
  tmrDisplayTime.SetEnabled(false);
  PeriodMinutes = iPeriod;
  const std::optional<SYSTEMTIME> reference = forms.get<frmReference>().DTPicker1.Value();
  if (!reference) return;
  ReferenceTime = *reference;
  // A frame of no length, a negative one or one whose seconds overflow 16 bits cannot be
  // counted: the countdown stays stopped and the display keeps what it showed.
  if (!countdown::FrameSeconds(PeriodMinutes)) return;
  lastDisplay_.clear();
  lastFrame_ = PeriodMinutes;
  tmrDisplayTime.SetEnabled(true);
}

void frmTimer::StopTimer() { tmrDisplayTime.SetEnabled(false); }

// One tick: everything from the clock, nothing carried over but the display it last showed.
void frmTimer::tmrDisplayTime_Timer() {
  const int64_t elapsed = countdown::SecondsBetween(
      ToLocalTime(ReferenceTime), ToLocalTime(toolkit::CurrentClock().LocalNow()));
  const std::optional<int32_t> left = countdown::SecondsLeft(elapsed, PeriodMinutes);
  if (!left) return;
  lblCountDown.SetCaption(countdown::DisplayText(*left));

  const std::string shown = lblCountDown.Caption();
  const bool raise = countdown::ShouldRaise(shown, lastDisplay_, AlertSeconds);
  lastDisplay_ = shown;
  if (!raise) return;
  BeginAlerts();
  Command2();
  alerts_.Then(0, [this] { Command1(); });
  alerts_.Then(0, [this] { Command3(); });
}

// Adds the notification-area icon.
void frmTimer::ShellAdd() { ShellTrayAdd(); }

// ---- The Functions menu's colour commands ----

void ReApendTimerColors() {
  if (auto colors = ReadColorTexts(true)) ApplyColorTexts(forms.get<frmTimer>(), *colors);
}

void EmergencyFixTimerColors() { forms.get<frmTimer>().dColors(); }
