#pragma once
#include "framework/states/GameSystem.h"

// Start-up chores: publishes the joystick and tells analytics about a first launch.
class InitGameSystem : public Morvane::GameSystem {
 public:
  void OnInit() override;
};
