// The splash window: its load, the two timers and the chain of hidden buttons they press, the
// bar's animation with the check-and-create routine nested in it, and the hand-over.
#include "startup/frmSplash.h"

#include "app/Forms.h"
#include "config/Catalogue.h"
#include "config/Config.h"
#include "config/Parse.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "startup/CheckAndCreate.h"
#include "startup/SplashArt.h"
#include "startup/frmLoad.h"
#include "startup/frmOops.h"
#include "toolkit/Clock.h"
#include "toolkit/Events.h"
#include "toolkit/Twips.h"
#include "ui/WindowOps.h"

namespace {

constexpr int kSteps = 100;
constexpr DWORD kStepMs = 8;
// The bar's place on the background picture, in twips.
constexpr int kBarLeft = 120, kBarTop = 2775, kBarWidth = 4320, kBarHeight = 240;

// What the routine shows goes onto the splash window: the colour to the bar, the status to the
// status line, and a wait that ends early for the routine when the window went away.
class SplashFace : public startup::RoutineFace {
 public:
  explicit SplashFace(frmSplash& splash) : splash_(splash), alive_(splash.LifeToken()) {}

  void Bar(const std::string& colorText) override {
    if (!alive_) return;
    if (auto c = config::ColorFromText(colorText)) {
      splash_.ccrpProgressBar.SetForeColor(static_cast<COLORREF>(*c));
    }
  }
  void Status(const std::string& text) override {
    if (alive_) splash_.SetText1(text);
  }
  bool Wait(DWORD ms) override {
    ui::TimedWait(ms);
    return static_cast<bool>(alive_);
  }

 private:
  frmSplash& splash_;
  toolkit::Alive alive_;
};

// The millisecond clock's difference is taken modulo 2^32, so the wrap after 49.7 days costs a
// step nothing. No events run here: they wait for the step's own pass.
void BusyWait(DWORD ms) {
  toolkit::Clock& c = toolkit::CurrentClock();
  const DWORD start = c.Milliseconds();
  while (static_cast<DWORD>(c.Milliseconds() - start) < ms) {
  }
}

}  // namespace

frmSplash::frmSplash() {
  caption_ = "Keldmark Splash";
  borderStyle_ = toolkit::BorderStyle::None;
  showInTaskbar_ = false;
  startUpPosition_ = toolkit::StartUpPosition::CenterScreen;
  clientSizeGiven_ = true;
  SetDesignBounds(0, 0, 4560, 4455);
  backColor_ = startup::kSplashBottom;

  const int width = toolkit::ToPixelsX(4560), height = toolkit::ToPixelsY(4455);
  background_ = startup::MakeSplashPicture(width, height, toolkit::ToPixelsY(kBarTop),
                                           toolkit::ToPixelsY(kBarTop + kBarHeight));
  grey_ = startup::MakeGreyBarPicture();
  slate_ = startup::MakeSlateBarPicture();

  Picture3.SetBounds(0, 0, 4523, 4455);
  Picture3.SetBackColor(startup::kSplashBottom);
  Picture3.SetPicture(background_.get());

  ccrpProgressBar.SetBounds(kBarLeft, kBarTop, kBarWidth, kBarHeight);
  ccrpProgressBar.SetFont(toolkit::Font{"MS Sans Serif", 8.25});

  // Below the window's height of 4455 twips, never seen.
  chkGraphical.SetBounds(120, 4920, 1455, 255);
  chkGraphical.SetCaption("Graphical");
  chkGraphical.SetToolTipText(
      "Sets whether the control should be in a graphical mode and paint itself using a custom "
      "picture ");
  chkGraphical.Click = [this] { chkGraphical_Click(); };
  Picture2.SetBounds(120, 5280, 4350, 225);
  Picture2.SetPicture(grey_.get());
  Picture1.SetBounds(120, 5580, 4350, 225);
  Picture1.SetPicture(slate_.get());

  Timer1.SetInterval(500);
  Timer2.SetInterval(700);
  Timer1.Tick = [this] {
    // Off first: the animation's event passes would let it fire again.
    Timer1.SetEnabled(false);
    Command3();
  };
  Timer2.Tick = [this] {
    Timer2.SetEnabled(false);
    Command1();
  };
}

void frmSplash::Form_Load() {
  SplashUnloading = false;
  // The bar lies on the background picture.
  SetWindowPos(Picture3.Hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  // The hand-over button is an operation here, with nothing on the screen to hide.
  chkGraphical.SetValue(1);  // its Click puts the bar in graphical mode
  ccrpProgressBar.SetForeColor(
      static_cast<COLORREF>(config::ColorFromText("50,255,5").value_or(0)));
  ccrpProgressBar.SetTrackPicture(Picture2.Picture());
  ccrpProgressBar.SetFillPicture(Picture1.Picture());
  ccrpProgressBar.SetCaption(Text1_);
  TopMost(-1);

  // The start-up window's own test once more: with the check switched off there is nothing to
  // do here but open the chooser, and the timers never fire.
  if (!startup::StartUpCheckOn()) {
    forms.get<frmStart>().Show();
    Unload();
  }
}

void frmSplash::Form_Unload() { SplashUnloading = true; }

bool frmSplash::HandleMessage(UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
  if (msg != WM_ERASEBKGND || !background_) return false;
  // The picture box stops a little short of the window's right edge: the window's own
  // background is the same picture, so no strip of another colour shows there.
  HDC dc = reinterpret_cast<HDC>(wp);
  HDC mem = CreateCompatibleDC(dc);
  if (!mem) return false;
  HGDIOBJ old = SelectObject(mem, background_.get());
  RECT r;
  GetClientRect(Hwnd(), &r);
  BitBlt(dc, 0, 0, r.right, r.bottom, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
  result = TRUE;  // erased
  return true;
}

void frmSplash::TopMost(int value) { ui::TopMost(*this, value); }

void frmSplash::SetText1(const std::string& text) {
  if (text == Text1_) return;
  Text1_ = text;
  Text1_Change();
}

void frmSplash::Text1_Change() { ccrpProgressBar.SetCaption(Text1_); }

void frmSplash::chkGraphical_Click() { ccrpProgressBar.SetGraphical(chkGraphical.Value() != 0); }

void frmSplash::Command3() { cmdTest(); }

void frmSplash::cmdTest() {
  const toolkit::Alive alive = this->LifeToken();
  for (int i = 1; i <= kSteps; ++i) {
    ccrpProgressBar.SetValue(i);
    BusyWait(kStepMs);
    // Timer2's event comes in one of these passes, and the whole routine runs inside it.
    toolkit::DoEvents();
    if (!alive || SplashUnloading) return;
  }

  // Reading the two windows' Visible loads them unseen, so their loads run now, before the
  // chooser is shown; a repair they call for is closed by the hand-over.
  if (forms.get<frmStart>().Visible()) return;
  if (forms.get<frmTimer>().Visible()) return;
  if (alive) CommandSh();
}

void frmSplash::Command1() {
  SplashFace face(*this);
  startup::CheckAndCreate(face, startup::RoutineForm::StartUp);
}

void frmSplash::CommandSh() {
  // Stays loaded, hidden, until an exit or the chooser's unload.
  Hide();
  forms.unload<frmOops>();
  forms.get<frmStart>().Show();
}
