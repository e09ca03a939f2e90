// frmSecE: the alert-offset editor, and its refill of both of the chooser's offset lists.
#include "settings/frmSecE.h"

#include <initializer_list>
#include <string>

#include "config/Catalogue.h"
#include "countdown/frmStart.h"

namespace {

const ListEditorDesign kDesign = {
    .caption = "Alert Seconds Editor",
    .width = 1785,
    .height = 3105,
    .textLeft = 120,
    .textWidth = 1680,
    .saveWidth = 1800,
    .file = config::kASecondsTxt,
    .missingText = "Error Opening Seconds.txt ",
    .closesAfterSave = true,
};

}  // namespace

frmSecE::frmSecE() : ListEditor(kDesign) {}

// Not the chooser's own "Seconds Remain": after a save both lists read "Seconds Remaining". A
// one-time list that was picked and is still locked keeps its pick, which the next start takes
// as the offset; the placeholder there would be an offset that never alerts.
void frmSecE::Refill(frmStart& chooser, const std::vector<std::string>& entries) {
  for (toolkit::ComboBox* list : {&chooser.Combo2, &chooser.Combo3}) {
    const bool keepsPick = list == &chooser.Combo3 && !list->Enabled();
    const std::string picked = list->Text();
    list->Clear();
    list->SetText(keepsPick ? picked : "Seconds Remaining");
  }
  for (const std::string& entry : entries) {
    chooser.Combo2.AddItem(entry);
    chooser.Combo3.AddItem(entry);
  }
}
