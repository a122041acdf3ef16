#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball; the radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ENGINE_FIELDS(Collider, radius)

  std::string SettingsError() const override;
  physics::Shape3D ShapeAt(const physics::PoseSample& pose) const override;
  ShapeSettings Settings() const override;
};

}  // namespace engine
