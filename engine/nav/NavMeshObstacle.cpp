/*
 * Registers an obstacle component with NavMesh while it is enabled and describes its box in world
 * space. OnEnable validates before registering, and both OnDisable and OnDestroy end in
 * Unregister, whose null check makes the second call harmless.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <cmath>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"

namespace engine {

void NavMeshObstacle::OnEnable() {
  if (std::string problem = SettingsError(); !problem.empty()) throw std::invalid_argument(problem);
  reg_.mesh = &engine().Module<NavMesh>();
  reg_.mesh->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
  Unregister();
}

void NavMeshObstacle::OnDestroy() {
  Unregister();
}

void NavMeshObstacle::Unregister() {
  if (!reg_.mesh) return;
  reg_.mesh->RemoveObstacle(*this);
  reg_.mesh = nullptr;
}

glm::vec3 NavMeshObstacle::WorldCenter() const {
  return transform().TransformPoint(center);
}

glm::vec3 NavMeshObstacle::WorldHalfExtents() const {
  const glm::vec3 s = transform().lossyScale();
  // The absolute value keeps extents positive under a mirroring scale: size 2 with scale -3 gives
  // a half extent of 3.
  return glm::abs(size * s) * 0.5f;
}

float NavMeshObstacle::WorldYaw() const {
  // Angle of the box's own x axis on the ground plane, in the sense the mesh carver uses.
  const glm::vec3 ax = transform().rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  // Z is negated because a positive turn about Y swings +x toward -z: after 90 degrees ax is (0,
  // 0, -1), and atan2(1, 0) gives +90 degrees.
  return std::atan2(-ax.z, ax.x);
}

std::string NavMeshObstacle::SettingsError() const {
  const std::string where = "NavMeshObstacle on '" + gameObject().GetName() + "': ";
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(size[i]) || size[i] <= 0.0f)
      return where + "size must be finite and > 0 on every axis";
    if (!std::isfinite(center[i])) return where + "center must be finite";
  }
  return {};
}

}  // namespace engine
