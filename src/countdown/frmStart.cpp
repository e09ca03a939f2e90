// The chooser: its face, the three lists and their picks, the start of the countdown, Reset,
// Cancel and Exit, its place on top, and the labels that drag it and open the Functions menu.
#include "countdown/frmStart.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/CloseDowns.h"
#include "app/Forms.h"
#include "app/Repair.h"
#include "config/Catalogue.h"
#include "config/Config.h"
#include "countdown/frmTimer.h"
#include "tray/frmMenu.h"
#include "ui/WindowOps.h"
#include "ui/FlatButton.h"

namespace {

constexpr COLORREF kFaceColor = 0x00E0E0E0;
constexpr COLORREF kTitleBack = 0x00C0C0C0;
constexpr COLORREF kBandBack = 0x00808080;
constexpr COLORREF kListText = 0x00404040;

constexpr char kFramesText[] = "Time Frames";
constexpr char kSecondsText[] = "Seconds Remain";

// The longest time frame or alert offset the chooser takes from a file. Either is a number and
// maybe a word; the text goes on into the countdown window's label, the icon's tip and the
// balloon, which draw a text of this length at once and a line of a megabyte not at all. A
// longer one is of no use, so it counts as a text with no number in it: the empty one.
constexpr size_t kMaxChoiceText = 255;

std::string Usable(std::string text) {
  if (text.size() > kMaxChoiceText) text.clear();
  return text;
}

// Adds every line of a list file to each list, in file order. A missing file leaves the lists as
// they are and calls for the repair, which comes back here through Reset.
void FillFrom(std::string_view name, std::initializer_list<toolkit::ComboBox*> lists) {
  const std::string path = config::Path(name);
  if (!config::FileExists(path)) {
    app::CallForRepair();
    return;
  }
  std::vector<std::string> entries = config::ReadListFile(path);
  for (std::string& entry : entries) entry = Usable(std::move(entry));
  for (toolkit::ComboBox* list : lists) {
    for (const std::string& entry : entries) list->AddItem(entry);
  }
}

void SetUpBand(toolkit::Label& label, int top, const char* caption) {
  label.SetBounds(0, top, 1695, 255);
  label.SetCaption(caption);
  label.SetBackColor(kBandBack);
  label.SetForeColor(kFaceColor);
  label.SetFont({"Arial", 9.75, true});
  label.SetAlignment(toolkit::Alignment::Center);
}

void SetUpList(toolkit::ComboBox& list, int top, const char* text, const char* tip) {
  list.SetBounds(0, top, 1695, 330);
  list.SetText(text);
  list.SetBackColor(kFaceColor);
  list.SetForeColor(kListText);
  list.SetFont({"Arial", 8.25});
  list.SetToolTipText(tip);
}

void SetUpButton(toolkit::CommandButton& button, int left, int width, const char* caption) {
  ui::SetUpFlatButton(button, caption, left, 2040, width, 255);
}

}  // namespace

frmStart::frmStart() {
  caption_ = "Keldmark";
  borderStyle_ = toolkit::BorderStyle::None;
  showInTaskbar_ = true;
  startUpPosition_ = toolkit::StartUpPosition::CenterScreen;
  clientSizeGiven_ = true;
  backColor_ = kFaceColor;
  SetDesignBounds(0, 0, 1695, 2355);

  Title.SetBounds(0, 0, 1695, 255);
  Title.SetCaption("Time Interval");
  Title.SetBackColor(kTitleBack);
  Title.SetForeColor(GetSysColor(COLOR_BTNTEXT));
  Title.SetFont({"MS Sans Serif", 9.75, true});
  Title.SetAlignment(toolkit::Alignment::Center);
  SetUpBand(MinLabel, 240, "Minutes To Zero");
  SetUpBand(AlertLabel, 840, "Alert Settings");
  SetUpBand(Label1, 1440, "Alert This Time");
  // The strip reaches past the lower edge; the window clips it.
  Label2.SetBounds(0, 2040, 1695, 375);
  Label2.SetBackColor(kFaceColor);

  SetUpList(Combo1, 480, kFramesText, "Amount of time you would like the timer to cycle");
  SetUpList(Combo2, 1080, kSecondsText, "This will reconfigure your alert settings");
  SetUpList(Combo3, 1680, kSecondsText,
            "This will reconfigure your alert settings for this time only");
  Combo1.Click = [this] { Combo1_Click(); };
  Combo2.Click = [this] { Combo2_Click(); };
  Combo3.Click = [this] { Combo3_Click(); };

  // Reset and Cancel share their place; at most one of them is ever shown.
  SetUpButton(Command1, 40, 405, "Exit");
  SetUpButton(Cancel, 1030, 615, "Cancel");
  SetUpButton(Command3, 1080, 570, "Reset");
  Command1.Click = [this] { Command1_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Cancel.Click = [this] { Cancel_Click(); };

  for (toolkit::Label* label : {&Title, &MinLabel, &AlertLabel, &Label1, &Label2}) {
    label->MouseDown = [this](int button, int, int, int) { Label_MouseDown(button); };
  }
}

// Each step goes ahead whether the one before it worked or not.
void frmStart::Form_Load() {
  Command3.SetVisible(false);
  ontop();
  FillFrom(config::kMinutesTxt, {&Combo1});
  FillFrom(config::kASecondsTxt, {&Combo2, &Combo3});
  Cancel.SetVisible(false);
}

// However the chooser goes, the countdown and the windows that only serve it go with it. The
// start-up window stays, so the program runs on unless an exit unloads that too.
void frmStart::Form_Unload() { app::RunCloseDown(app::kChooserUnload); }

// ---- The picks ----

// A time frame starts at once, with whatever offset stands at this moment.
void frmStart::Combo1_Click() {
  Combo1.SetEnabled(false);
  Combo2.SetEnabled(false);
  alert();
}

void frmStart::Combo2_Click() {
  const std::string path = config::Path(config::kAlertTimeTxt);
  if (config::FileExists(path)) {
    config::WriteValueFile(path, Combo2.Text());
  } else {
    app::CallForRepair();
  }
  Combo2.SetEnabled(false);
  Cancel.SetVisible(false);
  Command3.SetVisible(true);
}

// Written nowhere: the disabled list is the mark the next start reads.
void frmStart::Combo3_Click() {
  Combo3.SetEnabled(false);
  Combo2.SetEnabled(false);
  Cancel.SetVisible(false);
  Command3.SetVisible(true);
}

// ---- The start ----

void frmStart::alert() {
  const std::string path = config::Path(config::kAlertTimeTxt);
  // Without the file nothing starts, and the countdown window is not even looked at.
  if (!config::FileExists(path)) {
    app::CallForRepair();
    return;
  }
  const std::string persistent = Usable(config::ReadLastField(path));

  frmTimer& timer = forms.get<frmTimer>();
  timer.cmdStopTimer();
  const std::string frame = Combo1.Text();
  timer.TimerTime.SetCaption(frame + " Min");
  timer.Text3 = frame + " Minute Timer";
  timer.ShellAdd();

  const std::string offset = Combo3.Enabled() ? persistent : Combo3.Text();
  AlertSeconds = offset;
  timer.Text1 = offset + " Second Alert!";

  timer.cmdStartTimer(frmTimer::StartKind::kStart);
  timer.Show();
  // Hidden, not closed: the lists keep their state for "Change Time" and the restarts.
  Hide();
}

// ---- The buttons ----

void frmStart::Command3_Click() {
  // A user who reset with the keyboard carries on in the time-frame list, not nowhere.
  const bool hadFocus = Command3.Hwnd() && GetFocus() == Command3.Hwnd();
  Combo1.SetEnabled(true);
  Combo2.SetEnabled(true);
  Combo3.SetEnabled(true);
  Command3.SetVisible(false);
  Combo1.Clear();
  Combo1.SetText(kFramesText);
  Combo2.SetText(kSecondsText);
  Combo3.SetText(kSecondsText);
  // The offsets keep their entries; only the time frames are read again.
  FillFrom(config::kMinutesTxt, {&Combo1});
  if (hadFocus) Combo1.SetFocus();
}

// After the chooser's unload the countdown and its icon are gone. With no other window left for
// the user either, the program ends as Exit ends it (app::EndWhenNothingIsLeft, at every close).
void frmStart::Cancel_Click() { Unload(); }

// Every window of the program (app::kChooserExit), this one near the end: nothing here touches it
// after the table has run.
void frmStart::Command1_Click() { app::RunCloseDown(app::kChooserExit); }

// ---- On top ----

void frmStart::ontop() { TopMost(-1); }

void frmStart::normal() {
  forms.MenuWindow().SetOnTopMarks(false);
  TopMost(0);
}

void frmStart::TopMost(int value) { ui::TopMost(*this, value); }

// ---- The labels and the window's own messages ----

void frmStart::Label_MouseDown(int button) { DragOrShowFunctionsMenu(*this, button); }

bool frmStart::HandleMessage(UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
  switch (msg) {
    case WM_SHOWWINDOW:
      if (wp) lastFocus_ = nullptr;  // every show starts in the time-frame list
      return false;
    case WM_ACTIVATE: {
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND focus = GetFocus();
        lastFocus_ = focus && IsChild(Hwnd(), focus) ? focus : nullptr;
        return false;
      }
      HWND to = lastFocus_;
      if (!to || !IsWindow(to) || !IsWindowVisible(to) || !IsWindowEnabled(to)) {
        to = Combo1.Hwnd() && IsWindowEnabled(Combo1.Hwnd())
                 ? Combo1.Hwnd()
                 : GetNextDlgTabItem(Hwnd(), Combo1.Hwnd(), FALSE);
      }
      if (to) {
        SetFocus(to);
      } else {
        SetFocus(Hwnd());
      }
      result = 0;
      return true;
    }
    default:
      return false;
  }
}
