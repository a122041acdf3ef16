#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An oriented box of `size` (full edge lengths, local axes), scaled by the object.
class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};
  ENGINE_FIELDS(Collider, size)

  std::string SettingsError() const override;
  physics::Shape3D ShapeAt(const physics::PoseSample& pose) const override;
  ShapeSettings Settings() const override;
};

}  // namespace engine
