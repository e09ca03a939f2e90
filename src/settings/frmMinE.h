// frmMinE: the editor of the time-frame list, "Minutes.txt". It stays open after a save, so the
// list can be saved again and again.
#pragma once

#include <string>
#include <vector>

#include "settings/ListEditor.h"

class frmMinE : public ListEditor {
 public:
  frmMinE();

 protected:
  void Refill(frmStart& chooser, const std::vector<std::string>& entries) override;
};
