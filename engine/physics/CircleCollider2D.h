#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A disc; the radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  ENGINE_FIELDS(Collider2D, radius)

  std::string SettingsError() const override;
  physics::Shape2D ShapeAt(const physics::PoseSample& pose) const override;
};

}  // namespace engine
