#pragma once
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Shapes.h"

namespace engine {

class Rigidbody2D;
class PhysicsWorld;

// A flat shape in the XY plane of its object's world transform (z is ignored; the
// rotation counts about z). Same contact rules as the 3D colliders, with its own pairs.
class Collider2D : public Component {
 public:
  static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

  bool isTrigger = false;
  glm::vec2 offset{0.0f};  // local to the object
  ENGINE_FIELDS(Component, isTrigger, offset)

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

  Rigidbody2D* attachedRigidbody() const;
  physics::Shape2D WorldShape() const;

  virtual std::string SettingsError() const;
  virtual physics::Shape2D ShapeAt(const physics::PoseSample& pose) const = 0;

 protected:
  // The object's turn about z, taken from its world rotation.
  static float AngleOf(const physics::PoseSample& pose);

 private:
  friend class PhysicsWorld;
  std::uint32_t slot_ = kNoSlot;
};

}  // namespace engine
