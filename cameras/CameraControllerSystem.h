#pragma once
#include "framework/states/GameSystem.h"

// Points every role's camera at the officer once he exists; fixed shots that show
// something else are re-aimed by whoever switches to them.
class CameraControllerSystem : public Morvane::GameSystem {
 public:
  void OnInit() override;
};
