#pragma once
#include "engine/core/Routine.h"
#include "framework/states/GameSystem.h"

class BuyComponent;

// Opens the city by level: at each start of the game it buys the first purchase zone, in
// the level's order, that is not bought yet and whose level the officer has, and shows it
// from the region camera for two seconds. One region per start at most.
class BuySystem : public Morvane::GameSystem {
 public:
  // Long enough for every zone to have read its stored record.
  static constexpr float UNLOCK_DELAY = 0.05f;
  static constexpr float CAMERA_VIEW_TIME = 2.0f;

  void OnInit() override;

 private:
  engine::Routine UnlockByLevel();
  void Unlock(BuyComponent& zone);
};
