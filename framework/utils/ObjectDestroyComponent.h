#pragma once
#include "engine/core/Component.h"

namespace Morvane {

// Removes its object a while after it appears (hit effects and other short-lived spawns).
class ObjectDestroyComponent : public engine::Component {
 public:
  void Start() override;

 private:
  float _timeDestroy = 1.0f;  // seconds of game time

 public:
  ENGINE_FIELDS(engine::Component, _timeDestroy)
};

}  // namespace Morvane
