#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// One live particle, in world space.
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};
  float size = 1.0f;  // diameter, world units
  float startSize = 1.0f;
  float age = 0.0f;       // seconds
  float lifetime = 1.0f;  // seconds
};

}  // namespace engine
