#pragma once
#include "engine/core/Component.h"

namespace engine {

// Marks a body that moves: colliders on its object and below it are attached to it, and
// only pairs with at least one attached collider are ever tested. Nothing is simulated;
// whoever owns the object sets its transform, so `isKinematic` is kept for content only.
class Rigidbody : public Component {
 public:
  bool isKinematic = true;
  ENGINE_FIELDS(Component, isKinematic)

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
