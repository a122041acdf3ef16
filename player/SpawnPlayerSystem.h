#pragma once
#include "framework/states/GameSystem.h"

// Puts the officer into a new day's scene and hands him to everyone else: GameData.PlayerData,
// and the officer's camera follows him from now on.
class SpawnPlayerSystem : public Morvane::GameSystem {
 public:
  void OnInit() override;

 private:
  // Where the onboarding starts once the officer exists.
  void BeginTutorial();
};
