/*
 * Turns radius, height and an axis index into a world-space capsule for a sampled pose, and
 * exposes those settings as raw numbers beside the base class's own.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/common.hpp>

namespace engine {

std::string CapsuleCollider::SettingsError() const {
  if (!std::isfinite(radius) || radius < 0.0f) return "radius must be a finite number >= 0";
  if (!std::isfinite(height) || height < 0.0f) return "height must be a finite number >= 0";
  if (direction < 0 || direction > 2) return "direction must be 0 (X), 1 (Y) or 2 (Z)";
  return Collider::SettingsError();
}

Collider::ShapeSettings CapsuleCollider::Settings() const {
  ShapeSettings s = Collider::Settings();
  s[3] = radius;
  s[4] = height;
  // Copies the integer's bits, so s[5] does not read as 0, 1 or 2.
  std::memcpy(&s[5], &direction, sizeof direction);
  return s;
}

physics::Shape3D CapsuleCollider::ShapeAt(const physics::PoseSample& pose) const {
  const int along = std::clamp(direction, 0, 2);
  const glm::vec3 s = glm::abs(pose.scale);
  const float r = radius * std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
  // Distance from the middle to each cap centre: height 2, radius 0.5 and unit scale give 0.5;
  // height 0.8 gives -0.1, held at 0, so both ends meet.
  const float halfCore = std::max(0.0f, height * s[along] * 0.5f - r);
  glm::vec3 axis(0.0f);
  axis[along] = 1.0f;
  const glm::vec3 w = pose.rotation * axis * halfCore;
  return physics::Shape3D::Capsule(pose.point - w, pose.point + w, r);
}

}  // namespace engine
