#pragma once
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box in world space: what a renderer covers, tested against cameras.
struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  static Bounds FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
    return {center - extents, center + extents};
  }
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  bool Contains(const glm::vec3& p) const {
    return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
  }
  bool Intersects(const Bounds& o) const {
    return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
  }

  // The box around this one after an affine transform (rotated boxes grow to stay axis-aligned).
  Bounds Transformed(const glm::mat4& m) const {
    const glm::vec3 c = glm::vec3(m * glm::vec4(center(), 1.0f));
    const glm::vec3 e = extents();
    glm::vec3 out(0.0f);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) out[row] += glm::abs(m[col][row]) * e[col];
    return FromCenterExtents(c, out);
  }
};

}  // namespace engine
