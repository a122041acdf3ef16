#pragma once
#include <glm/vec3.hpp>

namespace engine {

class Collider;

// The first collider a ray meets.
struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // of the surface at the point, facing the ray's origin side
  float distance = 0.0f;
};

}  // namespace engine
