// The registry's non-template parts: is anything loaded, and freeing unloaded windows.
#include "toolkit/Registry.h"

namespace toolkit {

bool Registry::AnyLoaded() const {
  for (const auto& [type, form] : slots_) {
    if (form && form->IsLoaded()) return true;
  }
  return false;
}

void Registry::Collect() {
  graveyard_.clear();
  for (auto& [type, form] : slots_) {
    if (form && form->IsDead()) form.reset();
  }
}

void Registry::Reset() {
  // An unload handler may refer to other windows and so add slots: unload from a copy, again
  // until nothing is left loaded.
  for (int round = 0; round < 8 && AnyLoaded(); ++round) {
    std::vector<Form*> forms;
    for (auto& [type, form] : slots_) {
      if (form && form->IsLoaded()) forms.push_back(form.get());
    }
    for (Form* f : forms) f->Unload();
  }
  Collect();
}

}  // namespace toolkit
