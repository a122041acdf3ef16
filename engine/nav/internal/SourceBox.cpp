/*
 * Stores a box's eight corners and derives the axis-aligned bounds around them.
 */
#include "engine/nav/internal/SourceBox.h"

#include <glm/common.hpp>

namespace engine::nav {

SourceBox SourceBox::FromCorners(const std::array<glm::vec3, 8>& corners, bool walkable) {
  SourceBox b;
  b.corners = corners;
  b.walkable = walkable;
  // Starting from a real corner keeps the origin out of the bounds.
  b.min = b.max = corners[0];
  for (const glm::vec3& c : corners) {
    b.min = glm::min(b.min, c);
    b.max = glm::max(b.max, c);
  }
  return b;
}

}  // namespace engine::nav
