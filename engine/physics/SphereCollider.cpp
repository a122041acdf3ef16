/*
 * Checks a ball's radius and scales it into the physics shape for a pose.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

std::string SphereCollider::SettingsError() const {
  if (!std::isfinite(radius) || radius < 0.0f) return "radius must be a finite number >= 0";
  return Collider::SettingsError();
}

Collider::ShapeSettings SphereCollider::Settings() const {
  ShapeSettings s = Collider::Settings();
  s[3] = radius;
  return s;
}

physics::Shape3D SphereCollider::ShapeAt(const physics::PoseSample& pose) const {
  const glm::vec3 s = glm::abs(pose.scale);
  // Without abs a mirrored axis would lose: scale (-3, 1, 2) and radius 0.5 give 1.5, not 1.
  return physics::Shape3D::Sphere(pose.point, radius * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
