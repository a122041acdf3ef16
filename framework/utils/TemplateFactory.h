#pragma once
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "framework/utils/TypeName.h"

namespace Morvane {

// Base of the designers' factory assets (officer, criminals, items, street events): they
// hold templates and make scene objects from them.
class TemplateFactory : public engine::Asset {
 public:
  // A new copy of `templatePrefab` at the world `position`, unrotated; returns its root's
  // component of class T. Throws std::logic_error when the root has none (the template is
  // not what the factory was configured for) or when the factory belongs to no engine.
  template <class T>
  T& CreateInstance(const engine::Prefab& templatePrefab, const glm::vec3& position) const {
    engine::GameObject& clone = Instantiate(templatePrefab, position);
    if (T* component = clone.GetComponent<T>()) return *component;
    throw std::logic_error("template " + templatePrefab.path() + " has no " + TypeName(typeid(T)) +
                           " on its root object");
  }

 private:
  engine::GameObject& Instantiate(const engine::Prefab& templatePrefab, const glm::vec3& position) const;
};

}  // namespace Morvane
