/*
 * Checks a box collider's size, adds it to the base settings and builds its world shape from a
 * pose.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include <glm/common.hpp>

namespace engine {

std::string BoxCollider::SettingsError() const {
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(size[i]) || size[i] < 0.0f) return "size must have finite components >= 0";
  return Collider::SettingsError();
}

Collider::ShapeSettings BoxCollider::Settings() const {
  ShapeSettings s = Collider::Settings();
  s[3] = size.x;
  s[4] = size.y;
  s[5] = size.z;
  return s;
}

// Shape3D takes half extents, and abs keeps them positive under mirroring: size 2 at scale -3
// gives 3.
physics::Shape3D BoxCollider::ShapeAt(const physics::PoseSample& pose) const {
  return physics::Shape3D::Box(pose.point, pose.rotation, glm::abs(size * pose.scale) * 0.5f);
}

}  // namespace engine
