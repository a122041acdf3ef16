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
  // "ring", "circle"/"dot", "coin", "arrow", "lock", "rounded"/"panel"/"button",
  // "handcuffs", "bolt", "burst"; anything else is a plain rectangle.
  static UIShape ShapeOf(std::string_view sprite);
  // The colour in the grey look: its brightness as grey, a little dimmed, same alpha.
  static glm::vec4 Grayscale(const glm::vec4& color);
  // The image material that asks for the grey look.
  static constexpr std::string_view kGrayscaleMaterial = "grayscale";
};

}  // namespace engine
