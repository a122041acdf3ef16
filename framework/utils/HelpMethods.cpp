/*
 * Searches an object tree by name, recursing through the children in order.
 */
#include "framework/utils/HelpMethods.h"

#include "engine/core/GameObject.h"

engine::GameObject* HelpMethods::GetObjectChildren(engine::GameObject& object, std::string_view name) {
  // An inactive object ends the search of its whole branch.
  if (!object.activeInHierarchy()) return nullptr;
  if (object.GetName() == name) return &object;
  for (engine::Transform* child : object.transform().children())
    if (engine::GameObject* found = GetObjectChildren(child->gameObject(), name)) return found;
  return nullptr;
}
