#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` (full edge lengths on the local x and y axes), scaled and turned
// with the object.
class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size{1.0f};
  ENGINE_FIELDS(Collider2D, size)

  std::string SettingsError() const override;
  physics::Shape2D ShapeAt(const physics::PoseSample& pose) const override;
};

}  // namespace engine
