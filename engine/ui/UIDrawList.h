#pragma once
#include <string_view>
#include <vector>

#include "engine/ui/UIDrawItem.h"
#include "engine/ui/UINode.h"

namespace engine {

// Turns laid-out UI objects into plain draw items: an image becomes its sprite's shape and
// fill, a text its string and size on screen, a slider its tinted colours and value.
// Invisible widgets (fully transparent, empty texts, behind the camera) are left out.
class UIDrawList {
 public:
  static void Add(const UINode& node, std::vector<UIDrawItem>& out);
  // "ring", "circle"/"dot", "coin", "arrow", "lock", "rounded"/"panel"/"button"; anything
  // else is a plain rectangle.
  static UIShape ShapeOf(std::string_view sprite);
};

}  // namespace engine
