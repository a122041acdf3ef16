#pragma once
#include "engine/core/Component.h"

namespace engine {

// The 2D counterpart of Rigidbody: marks a moving body for 2D colliders on its object and
// below. Nothing is simulated.
class Rigidbody2D : public Component {
 public:
  bool isKinematic = true;
  ENGINE_FIELDS(Component, isKinematic)

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
