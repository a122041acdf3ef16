/*
 * Scales a disc's radius by the larger absolute x or y scale and drops the pose's z.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::string CircleCollider2D::SettingsError() const {
  if (!std::isfinite(radius) || radius < 0.0f) return "radius must be a finite number >= 0";
  return Collider2D::SettingsError();
}

physics::Shape2D CircleCollider2D::ShapeAt(const physics::PoseSample& pose) const {
  // Scale (-3, 2) with radius 0.5 gives 1.5; the mirror sign is lost.
  const float s = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
  return physics::Shape2D::Circle(glm::vec2(pose.point), radius * s);
}

}  // namespace engine
