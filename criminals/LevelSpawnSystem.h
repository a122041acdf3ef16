#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/states/GameSystem.h"

// Puts the level into the scene at the start of a day and publishes its districts,
// regions and police station in GameData. It runs before every system that reads them.
class LevelSpawnSystem : public Morvane::GameSystem {
 public:
  static constexpr const char* LEVEL_PATH = "Prefabs/Levels/Level Main";

  // Clones the level, bakes the navigation mesh when the level brought walkable ground,
  // fills GameData, and reports the level's start to analytics. Throws std::logic_error
  // naming the objects when the level breaks a rule the game relies on.
  void OnInit() override;

  engine::GameObject* Level() const { return level_.Get(); }

 private:
  engine::Handle<engine::GameObject> level_;
};
