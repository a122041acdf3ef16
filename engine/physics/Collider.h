#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Shapes.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

// A 3D volume that follows its object's transform (position, rotation, lossy scale) every
// fixed step. It takes part in contacts while it is enabled on an active object; a pair
// of colliders touches only when at least one of them is attached to a Rigidbody.
class Collider : public Component {
 public:
  static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

  bool isTrigger = false;
  glm::vec3 center{0.0f};  // local to the object
  ENGINE_FIELDS(Component, isTrigger, center)

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

  // The nearest live Rigidbody on this object or an ancestor (null for a static collider).
  Rigidbody* attachedRigidbody() const;
  // Where the collider is now, from the current transform.
  physics::Shape3D WorldShape() const;
  physics::Aabb bounds() const { return WorldShape().Bounds(); }

  // Empty when the settings make a usable shape; otherwise what is wrong, by field name.
  virtual std::string SettingsError() const;
  // The world shape for a sampled pose (pose.point is `center` in world space).
  virtual physics::Shape3D ShapeAt(const physics::PoseSample& pose) const = 0;
  // Every setting the shape is made from besides the pose, as raw numbers: the same pose
  // and the same settings make the same shape.
  using ShapeSettings = std::array<float, 8>;
  virtual ShapeSettings Settings() const;

 protected:
  std::string Describe() const;  // "BoxCollider on 'Zone'", for messages

 private:
  friend class PhysicsWorld;
  std::uint32_t slot_ = kNoSlot;
};

}  // namespace engine
