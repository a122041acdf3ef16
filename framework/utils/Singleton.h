#pragma once
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "framework/utils/SingletonRegistry.h"
#include "framework/utils/TypeName.h"

namespace Morvane {

// A component of which a scene holds one. The instance is claimed in Awake, which the engine
// runs for everything loaded together before any Start, so others may use it from Start on.
// Subclasses that override Awake call Singleton<T>::Awake() first.
template <class T>
class Singleton : public engine::Component {
 public:
  // The live instance of this engine, or null.
  static T* Instance(const engine::Engine& engine) {
    const auto* registry = engine.FindModule<SingletonRegistry>();
    return registry ? static_cast<T*>(registry->Get(std::type_index(typeid(T)))) : nullptr;
  }

  void Awake() override { ClaimInstance(); }

 protected:
  static void SetInstance(engine::Engine& engine, T* instance) {
    engine.Module<SingletonRegistry>().Set(std::type_index(typeid(T)), instance);
  }

  static void LogDuplicate(const engine::GameObject& removed) {
    engine::log::Error("Found duplicate Singleton in scene hierarchy. Type of: " + TypeName(typeid(T)) +
                       " and GO name: " + removed.GetName() + "!");
  }

  // Removes a duplicate: its whole object, unless that object also carries the survivor.
  void RemoveDuplicate(T& duplicate) {
    LogDuplicate(duplicate.gameObject());
    if (&duplicate.gameObject() == &gameObject())
      engine().DestroyImmediate(duplicate);
    else
      engine().DestroyImmediate(duplicate.gameObject());
  }

  void ClaimInstance() {
    T* self = static_cast<T*>(this);
    T* current = Instance(engine());
    if (current && current != self && !current->IsDestroying()) {
      // An instance is already running: the newcomer is the duplicate, never the one in use.
      LogDuplicate(gameObject());
      engine().DestroyImmediate(gameObject());
      return;
    }
    std::vector<engine::Handle<T>> others;
    for (T* other : scene().template FindObjectsOfType<T>())
      if (other != self) others.emplace_back(other);
    for (auto& other : others)
      if (T* alive = other.Get()) RemoveDuplicate(*alive);
    SetInstance(engine(), self);
  }
};

// A singleton that outlives scene loads. The first one created wins; a later one removes
// its own object and does nothing else. No class of the game derives from it.
template <class T>
class DontDestroySingleton : public Singleton<T> {
 public:
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (T* current = Singleton<T>::Instance(this->engine()); current && current != self) {
      this->engine().DestroyImmediate(this->gameObject());
      return;
    }
    Singleton<T>::SetInstance(this->engine(), self);
    this->scene().DontDestroyOnLoad(this->gameObject());
  }
};

}  // namespace Morvane
