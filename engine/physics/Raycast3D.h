#pragma once
#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics/Shapes.h"

namespace engine::physics {

struct ShapeHit {
  float distance = 0.0f;
  glm::vec3 normal{0.0f};
};

// First point where the ray (unit `direction`) enters the shape within maxDistance. A ray
// that starts inside a shape does not hit it, so picking from inside a zone sees past it.
std::optional<ShapeHit> RaycastShape(const Shape3D& shape, const glm::vec3& origin,
                                     const glm::vec3& direction, float maxDistance);

// Parameter range [enter, exit] where the ray crosses the box, if it does at all.
bool RayAabb(const Aabb& box, const glm::vec3& origin, const glm::vec3& direction, float& enter, float& exit);

}  // namespace engine::physics
