// frmMinE: the time-frame editor, and its refill of the chooser's time-frame list.
#include "settings/frmMinE.h"

#include "config/Catalogue.h"
#include "countdown/frmStart.h"

namespace {

// Designated initialisers must keep the order in which ListEditorDesign declares its fields.
const ListEditorDesign kDesign = {
    .caption = "Minutes Editor",
    .width = 1395,
    .height = 3075,
    .textLeft = 70,
    .textWidth = 1320,
    .saveWidth = 1440,
    .file = config::kMinutesTxt,
    .missingText = "Error Opening Minutes.txt ",
    .closesAfterSave = false,
};

}  // namespace

frmMinE::frmMinE() : ListEditor(kDesign) {}

// Clearing first makes the entries replace the old list instead of adding to it. The placeholder
// overwrites any picked time frame, and stands alone when entries is empty.
void frmMinE::Refill(frmStart& chooser, const std::vector<std::string>& entries) {
  chooser.Combo1.Clear();
  chooser.Combo1.SetText("Time Frames");
  for (const std::string& entry : entries) chooser.Combo1.AddItem(entry);
}
