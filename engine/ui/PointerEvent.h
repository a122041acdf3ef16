#pragma once
#include <glm/vec2.hpp>

namespace engine {

// A pointer as a widget hears it. position: screen pixels (bottom-left origin, y up);
// normalized: where that falls across the widget, (0, 0) its bottom-left, (1, 1) its
// top-right (outside that range while dragged off it).
struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 normalized{0.0f};
};

}  // namespace engine
