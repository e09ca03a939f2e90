// frmSecE: the editor of the alert-offset list, "ASeconds.txt". A save closes it; a second save
// needs it opened again.
#pragma once

#include <string>
#include <vector>

#include "settings/ListEditor.h"

class frmSecE : public ListEditor {
 public:
  frmSecE();

 protected:
  void Refill(frmStart& chooser, const std::vector<std::string>& entries) override;
};
