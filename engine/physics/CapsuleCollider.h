#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

// A capsule of total `height` (caps included) along a local axis: 0 = X, 1 = Y, 2 = Z.
// The radius grows with the larger scale across that axis, the height with the scale
// along it; a height below twice the radius makes a ball.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  std::int32_t direction = 1;
  ENGINE_FIELDS(Collider, radius, height, direction)

  std::string SettingsError() const override;
  physics::Shape3D ShapeAt(const physics::PoseSample& pose) const override;
  ShapeSettings Settings() const override;
};

}  // namespace engine
