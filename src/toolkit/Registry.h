// The registry of windows: one slot per window class. Referring to a window loads it unseen;
// loaded<T>() and unload<T>() never load. An unloaded window's object is freed only when the
// message loop is back at its top level (Collect), since its own handler may still be running.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "toolkit/Form.h"

namespace toolkit {

class Registry {
 public:
  // The live instance, loaded (unseen) first when needed.
  template <class T>
  T& get() {
    auto& slot = slots_[std::type_index(typeid(T))];
    if (!slot || slot->IsDead()) {
      if (slot) graveyard_.push_back(std::move(slot));
      slot = std::make_unique<T>();
      T& form = static_cast<T&>(*slot);
      form.Load();
      return form;
    }
    if (!slot->IsLoaded()) slot->Load();
    return static_cast<T&>(*slot);
  }

  // The instance when loaded, else null. Never loads.
  template <class T>
  T* loaded() const {
    auto it = slots_.find(std::type_index(typeid(T)));
    if (it == slots_.end() || !it->second || !it->second->IsLoaded()) return nullptr;
    return static_cast<T*>(it->second.get());
  }

  // Unloads the window when it is loaded; does nothing otherwise.
  template <class T>
  void unload() {
    if (T* f = loaded<T>()) f->Unload();
  }

  // True while any registered window is loaded: the message loop runs until none is.
  bool AnyLoaded() const;
  // Frees the objects of unloaded windows. Call only from the top of the message loop.
  void Collect();
  // Unloads every window and frees everything (tests, between cases).
  void Reset();

 private:
  std::unordered_map<std::type_index, std::unique_ptr<Form>> slots_;
  std::vector<std::unique_ptr<Form>> graveyard_;
};

}  // namespace toolkit
