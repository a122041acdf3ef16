/*
 * Composes a collider's world point, rotation and scale by walking from its own transform up to
 * the root.
 */
#include "engine/physics/Pose.h"

#include <cstdint>

#include "engine/core/Transform.h"

namespace engine::physics {

PoseSample SamplePose(const Transform& t, const glm::vec3& localPoint) {
  PoseSample s;
  // Scale, then rotate, then move: with scale 2, no rotation and position (5, 0, 0), the point (1,
  // 0, 0) lands at (7, 0, 0).
  s.point = t.localPosition() + t.localRotation() * (t.localScale() * localPoint);
  s.rotation = t.localRotation();
  s.scale = t.localScale();
  std::uint64_t key = 0x9E3779B97F4A7C15ull;
  for (const Transform* a = t.parent(); a; a = a->parent()) {
    s.point = a->localPosition() + a->localRotation() * (a->localScale() * s.point);
    s.rotation = a->localRotation() * s.rotation;
    s.scale = a->localScale() * s.scale;
    key = (key ^ reinterpret_cast<std::uintptr_t>(a)) * 0x100000001B3ull;
    key ^= key >> 29;
  }
  return s;
}

}  // namespace engine::physics
