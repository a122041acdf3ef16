#pragma once
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/camera/Bounds.h"

namespace engine {

// The six planes of what a camera sees, taken from its view-projection matrix (clip depth
// -1..1). Plane normals point inwards: a point is inside when every plane gives >= 0.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);

  bool Contains(const glm::vec3& point) const;
  // Conservative: a box near a corner may pass though it is just outside; never the reverse.
  bool Intersects(const Bounds& box) const;
  const std::array<glm::vec4, 6>& planes() const { return planes_; }

 private:
  std::array<glm::vec4, 6> planes_;  // left, right, bottom, top, near, far
};

}  // namespace engine
