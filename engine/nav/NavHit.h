#pragma once
#include <glm/vec3.hpp>

namespace engine {

// The answer of a point query on the navigation mesh.
struct NavHit {
  bool hit = false;
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;
};

}  // namespace engine
