#pragma once
#include "engine/core/Component.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/IGameSystem.h"

namespace Morvane {

// Base of every game system. A system overrides only the hooks it uses (publicly); the
// framework calls a hook only on systems whose class overrides it, which it learns from the
// class when the system type is registered (RegisterSystem). The shared records are written
// into these fields by the injection at start-up, before any hook runs.
class GameSystem : public engine::Component, public IGameSystem {
 public:
  void OnCustomTick() override {}
  void OnFixedUpdate() override {}
  void OnGameEnd() override {}
  void OnGameStart() override {}
  void OnInit() override {}
  void OnLateUpdate() override {}
  void OnStateEnter() override {}
  void OnStateExit() override {}
  void OnUpdate() override {}

  ENGINE_FIELDS(engine::Component, player, config, game)

 protected:
  PlayerData* player = nullptr;
  GameConfig* config = nullptr;
  GameData* game = nullptr;
};

}  // namespace Morvane
