/*
 * Checks a rectangle collider's size and builds its world shape from a pose, dropping z.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include <glm/common.hpp>

namespace engine {

std::string BoxCollider2D::SettingsError() const {
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f)
    return "size must have finite components >= 0";
  return Collider2D::SettingsError();
}

physics::Shape2D BoxCollider2D::ShapeAt(const physics::PoseSample& pose) const {
  // Half extents stay positive under mirrored scale: size 4 at scale -1 gives 2.
  const glm::vec2 half = glm::abs(size * glm::vec2(pose.scale)) * 0.5f;
  return physics::Shape2D::Box(glm::vec2(pose.point), AngleOf(pose), half);
}

}  // namespace engine
