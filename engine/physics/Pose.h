#pragma once
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace engine::physics {

// Where a collider stands in the world, read in one walk up its hierarchy (the same
// composition as Transform's matrices, without building them).
struct PoseSample {
  glm::vec3 point{0.0f};           // the collider's local centre, in world space
  glm::quat rotation{1, 0, 0, 0};  // world rotation of the object
  glm::vec3 scale{1.0f};           // lossy scale of the object
  std::uint64_t chainKey = 0;      // changes when any ancestor in the chain is swapped
};

PoseSample SamplePose(const Transform& t, const glm::vec3& localPoint);

}  // namespace engine::physics
