// The repair's entry points: the repair window shown, and the read that calls for it.
#include "app/Repair.h"

#include "app/Forms.h"
#include "config/Config.h"
#include "startup/frmOops.h"

namespace app {

void CallForRepair() { forms.get<frmOops>().Show(); }

std::string ReadOrCallForRepair(std::string_view name) {
  const std::string path = config::Path(name);
  if (config::FileExists(path)) return config::ReadLastField(path);
  CallForRepair();
  return {};
}

}  // namespace app
