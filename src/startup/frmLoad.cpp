// The start-up window: where every run begins. It reads "verify.cfg" and hands over to the
// splash window or, when the check is switched off, straight to the chooser.
#include "startup/frmLoad.h"

#include <string>

#include "app/Forms.h"
#include "config/Catalogue.h"
#include "config/Config.h"
#include "countdown/frmStart.h"
#include "startup/frmSplash.h"

frmLoad::frmLoad() {
  caption_ = "Form11";
  showInTaskbar_ = false;
  borderStyle_ = toolkit::BorderStyle::None;
  SetDesignBounds(0, 0, 1500, 1500);
}

bool startup::StartUpCheckOn() {
  if (!config::DirectoryExists(config::Dir())) return true;
  const std::string verify = config::Path(config::kVerifyCfg);
  return !config::FileExists(verify) || !config::ReadLastField(verify).empty();
}

void frmLoad::Form_Load() {
  if (startup::StartUpCheckOn()) {
    forms.get<frmSplash>().Show();
  } else {
    forms.get<frmStart>().Show();
  }
  // Created unseen and never shown; this only makes sure of it.
  Hide();
}
