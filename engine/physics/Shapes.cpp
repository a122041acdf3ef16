/*
 * Builds 2D shapes and their bounds.
 */
#include "engine/physics/Shapes.h"

#include <cmath>

#include <glm/common.hpp>

namespace engine::physics {

Shape2D Shape2D::Circle(const glm::vec2& c, float r) {
  Shape2D s;
  s.kind = Shape2DKind::Circle;
  s.center = c;
  s.radius = r;
  return s;
}

Shape2D Shape2D::Box(const glm::vec2& c, float angleRadians, const glm::vec2& half) {
  Shape2D s;
  s.kind = Shape2DKind::Box;
  s.center = c;
  s.axisX = {std::cos(angleRadians), std::sin(angleRadians)};
  // axisX turned a quarter turn counterclockwise, so it is already unit length.
  s.axisY = {-s.axisX.y, s.axisX.x};
  s.halfExtents = half;
  return s;
}

Aabb Shape2D::Bounds() const {
  glm::vec2 e(radius);
  // A square with half extents (1, 1) turned by 45 degrees reaches about 0.707 + 0.707 = 1.414
  // along each world axis.
  if (kind == Shape2DKind::Box) e = glm::abs(axisX) * halfExtents.x + glm::abs(axisY) * halfExtents.y;
  return {glm::vec3(center - e, 0.0f), glm::vec3(center + e, 0.0f)};
}

}  // namespace engine::physics
