/*
 * Maps each type to a handle on its current instance, without owning it.
 */
#include "framework/utils/SingletonRegistry.h"

namespace Morvane {

engine::Component* SingletonRegistry::Get(std::type_index type) const {
  auto it = instances_.find(type);
  // An unregistered type and a destroyed instance both read as null.
  return it == instances_.end() ? nullptr : it->second.Get();
}

void SingletonRegistry::Set(std::type_index type, engine::Component* instance) {
  if (instance)
    instances_[type] = engine::Handle<engine::Component>(instance);
  else
    instances_.erase(type);
}

}  // namespace Morvane
