// The sound chooser: fills its path box from Sound.txt, finds a .wav with the open-file dialog,
// plays it through the countdown window's sound alert, and saves it.
#include "settings/frmSound.h"

#include "app/Forms.h"
#include "app/Repair.h"
#include "config/Catalogue.h"
#include "config/Config.h"
#include "countdown/frmTimer.h"
#include "settings/Module1.h"
#include "ui/FlatButton.h"

frmSound::frmSound() {
  caption_ = "Find Sound File";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  showInTaskbar_ = false;
  startUpPosition_ = toolkit::StartUpPosition::CenterOwner;
  // The design's 2550 x 1035 is taken as the inside: under a tool-window caption of today's
  // height, an outer size that small would cut off the Ok and Cancel row.
  clientSizeGiven_ = true;
  SetDesignBounds(0, 0, 2550, 1035);
  backColor_ = 0x00E0E0E0;

  ui::SetUpFlatButton(Test, "Test", 120, 50, 495, 255);
  ui::SetUpFlatButton(find, "Find", 900, 50, 615, 255);
  ui::SetUpFlatButton(Reset, "Reset", 1800, 50, 615, 255);
  Text1.SetBounds(0, 360, 2535, 285);
  Text1.SetBackColor(0x00808080);
  Text1.SetForeColor(0x00E0E0E0);
  ui::SetUpFlatButton(Ok, "Ok", 600, 720, 375, 255);
  ui::SetUpFlatButton(Cancel, "Cancel", 1440, 720, 615, 255);

  Test.Click = [this] { Test_Click(); };
  find.Click = [this] { find_Click(); };
  Reset.Click = [this] { Reset_Click(); };
  Ok.Click = [this] { Ok_Click(); };
  Cancel.Click = [this] { Cancel_Click(); };
}

void frmSound::Form_Load() { Fill(); }

void frmSound::Fill() { SetPath(app::ReadOrCallForRepair(config::kSoundTxt)); }

void frmSound::SetPath(const std::string& value) {
  // An empty Sound.txt still leaves the alert something to play. So does one whose path is too
  // long for any file the player could open: such a path is no path at all.
  const bool usable = !value.empty() && value.size() < MAX_PATH;
  Text1.SetText(usable ? value : std::string(config::DefaultSoundFile));
}

void frmSound::Reset_Click() { Fill(); }

void frmSound::find_Click() {
  toolkit::Alive alive = this->LifeToken();
  std::string picked = ShowOpen(Hwnd());
  // The dialog lets events run; the repair may have closed us behind it.
  if (!alive || picked.empty()) return;
  Text1.SetText(picked);
}

// The countdown window's own sound alert plays the box, so that Test sounds exactly like the
// alert does, "Disable Sound" included.
void frmSound::Test_Click() { forms.get<frmTimer>().Command1(); }

void frmSound::Ok_Click() {
  WriteSoundFile(Text1.Text());
  toolkit::Alive alive = this->LifeToken();
  frmTimer& timer = forms.get<frmTimer>();
  if (HWND h = timer.Hwnd()) {
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  // Hidden, not unloaded: the box stays the alert sound until the window goes.
  if (alive) Hide();
}

void frmSound::Cancel_Click() { Unload(); }

bool WriteSoundFile(const std::string& path) {
  const std::string file = config::Path(config::kSoundTxt);
  // Sound.txt is read back field by field, and a bare comma ends a field: quoted, a path such
  // as C:\Sounds\a,b.wav comes back whole instead of as b.wav.
  if (path.find(',') != std::string::npos) return config::WriteQuotedValueFile(file, path);
  return config::WriteValueFile(file, path);
}
