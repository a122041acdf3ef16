#pragma once
#include <glm/vec3.hpp>

namespace engine::nav {

// Detour works on float[3]; glm::vec3 holds the same three floats.
inline const float* Ptr(const glm::vec3& v) {
  return &v.x;
}
inline float* Ptr(glm::vec3& v) {
  return &v.x;
}
inline glm::vec3 Vec(const float* p) {
  return {p[0], p[1], p[2]};
}
inline glm::vec3 Flat(const glm::vec3& v) {
  return {v.x, 0.0f, v.z};
}

}  // namespace engine::nav
