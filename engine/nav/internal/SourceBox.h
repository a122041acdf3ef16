#pragma once
#include <array>

#include <glm/vec3.hpp>

namespace engine::nav {

// One box of level geometry as the baker sees it, in world space.
struct SourceBox {
  std::array<glm::vec3, 8> corners{};  // bit 0 of the index: +x, bit 1: +y, bit 2: +z (local)
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  bool walkable = false;

  static SourceBox FromCorners(const std::array<glm::vec3, 8>& corners, bool walkable);
  bool operator==(const SourceBox&) const = default;
};

}  // namespace engine::nav
