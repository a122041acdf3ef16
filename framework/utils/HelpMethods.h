#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

// Scene look-ups the game does by name (bones of a character, event props).
class HelpMethods {
 public:
  // The first of `object` and its active descendants, depth-first, named exactly `name`;
  // null when none is.
  static engine::GameObject* GetObjectChildren(engine::GameObject& object, std::string_view name);
};
