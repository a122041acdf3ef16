#pragma once
#include <functional>

#include "criminals/PartLevelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/states/GameSystem.h"

namespace support {

// Stands first in a test's Game state where level spawning stands in the game: it publishes
// the scene's districts in GameData.PartsLevel (in scene order) and then lets the test shape
// the save record, before any later system initialises from them.
class DayRecords : public Morvane::GameSystem {
 public:
  std::function<void(Morvane::PlayerData&, Morvane::GameData&)> prepare;

  void OnInit() override {
    game->PartsLevel.clear();
    for (PartLevelComponent* district : scene().FindObjectsOfType<PartLevelComponent>())
      game->PartsLevel.emplace_back(district);
    if (prepare) prepare(*player, *game);
  }
};

}  // namespace support
