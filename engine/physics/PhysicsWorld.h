#pragma once
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/EngineModule.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Collider2D;

namespace physics {
struct Shape3D;
class Space3D;
class Space2D;
}  // namespace physics

// Trigger volumes and contacts. Each fixed step (after the components' FixedUpdate) every
// enabled collider follows its transform, and the pairs that began or stopped touching
// are told: all exits first, then all enters, each to side A and then side B. A collider
// that is switched off, disabled or destroyed leaves its contacts without a word; when it
// comes back while still overlapping, both sides hear a fresh enter.
class PhysicsWorld final : public EngineModule {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  void OnFixedStep() override;

  // Broad-phase cell edge in meters (default 4). Changing it re-bins everything.
  float cellSize() const;
  void SetCellSize(float meters);

  // Queries read the colliders where their transforms are now (at the cost of one pass
  // over all colliders per query); switch off to query the poses of the last step.
  bool autoSyncTransforms = true;
  void SyncTransforms();

  // Colliders overlapping the volume, in order of instance id.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, bool includeTriggers = true);
  std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                    const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                    bool includeTriggers = true);
  // The nearest collider along the ray; a ray starting inside a collider does not hit it.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    bool includeTriggers = true);
  std::vector<Collider2D*> OverlapCircle2D(const glm::vec2& center, float radius,
                                           bool includeTriggers = true);

  std::size_t ColliderCount() const;
  std::size_t ContactCount() const;  // pairs touching as of the last step
  std::size_t ColliderCount2D() const;
  std::size_t ContactCount2D() const;

  // Called by the components themselves.
  void Register(Collider& c);
  void Unregister(Collider& c);
  void Register(Collider2D& c);
  void Unregister(Collider2D& c);
  void BodiesChanged();
  void BodiesChanged2D();

 private:
  std::vector<Collider*> OverlapShape(const physics::Shape3D& query, bool includeTriggers);

  std::unique_ptr<physics::Space3D> space3d_;
  std::unique_ptr<physics::Space2D> space2d_;
};

}  // namespace engine
