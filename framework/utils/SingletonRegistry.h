#pragma once
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"

namespace Morvane {

// The scene singletons of one engine, by class. There is no global engine, so "the" instance
// of a singleton class is per engine. Handles read null once the instance is destroyed, so a
// reloaded scene never sees the previous scene's object.
class SingletonRegistry : public engine::EngineModule {
 public:
  explicit SingletonRegistry(engine::Engine& engine) : EngineModule(engine) {}

  engine::Component* Get(std::type_index type) const;
  void Set(std::type_index type, engine::Component* instance);
  void Clear() { instances_.clear(); }

  // Quitting forgets every instance.
  void OnQuit() override { Clear(); }

 private:
  std::unordered_map<std::type_index, engine::Handle<engine::Component>> instances_;
};

}  // namespace Morvane
