#pragma once
#include <functional>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "criminals/CrimeRateSystem.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemySpawnSystem.h"
#include "criminals/HPCharacter.h"
#include "criminals/NearestCriminalSystem.h"
#include "criminals/PartLevelComponent.h"
#include "engine/nav/NavMeshAgent.h"
#include "player/ArrestSystem.h"
#include "player/CollisionOnEnemySystem.h"
#include "player/PlayerDataComponent.h"
#include "player/SkinPlayerSystem.h"
#include "player/SpawnPlayerSystem.h"
#include "support/DayRecords.h"
#include "support/OfficerWorld.h"

namespace playertest {

// The officer among criminals on the small town, with the systems of the game's Game state
// that fight, handcuff and track them, in the scene's order. One district, Getto, with
// three spawn points, so arrests have a crime rate to lower.
class CombatWorld : public support::OfficerWorld {
 protected:
  static constexpr std::int32_t kGettoSpawnPoints = 3;

  void Start() {
    LaySmallTown();
    StartScene([&] {
      engine::GameObject& game = MakeGame();
      MakeStateTicker();
      engine::GameObject& district = engine.scene().CreateGameObject("Getto");
      auto& getto = district.AddComponent<PartLevelComponent>();
      support::SetField(getto, "_partLevelType", PartLevelType::Getto);
      getto.CountPointsSpawn = kGettoSpawnPoints;
      MakeSystem<support::DayRecords>("DayRecords", game).prepare = prepare;
      MakeSystem<SpawnPlayerSystem>("SpawnPlayerSystem", game);
      spawner = &MakeSystem<EnemySpawnSystem>("EnemySpawnSystem", game);
      MakeSystem<SkinPlayerSystem>("SkinPlayerSystem", game);
      MakeSystem<CollisionOnEnemySystem>("CollisionOnEnemySystem", game);
      MakeSystem<ArrestSystem>("ArrestSystem", game);
      crimeRate = &MakeSystem<CrimeRateSystem>("CrimeRateSystem", game);
      pointer = &MakeSystem<NearestCriminalSystem>("NearestCriminalSystem", game);
    });
  }

  Morvane::GameData& data() const { return Must(bootstrap().GameData(), "game data"); }
  PlayerDataComponent& hub() const { return Must(data().PlayerData.Get(), "officer"); }
  PlayerFSM& officer() const { return Must(hub().PlayerFSM(), "officer's machine"); }
  StackCharacterComponent& stack() const { return Must(hub().Stack(), "stack"); }
  glm::vec3 OfficerAt() const { return officer().transform().position(); }

  // A Getto1 criminal from the shipped factory, standing at `at` with its first state, far
  // enough from the officer not to touch him.
  EnemyBaseFSM& Criminal(const glm::vec3& at, float hp = 2.0f) {
    EnemyBaseFSM& enemy = spawner->SpawnEnemy(RegionType::Getto1, at);
    Must(enemy.GetComponent<HPCharacter>(), "hit points").SetHP(hp);
    UntilReady();
    return enemy;
  }
  template <class S>
  static bool InState(const FSMBehaviour& machine) {
    return dynamic_cast<const S*>(machine.CurrentState()) != nullptr;
  }
  static HPCharacter& Hp(const EnemyBaseFSM& enemy) { return Must(enemy.GetComponent<HPCharacter>(), "hp"); }
  static void Put(EnemyBaseFSM& enemy, const glm::vec3& at) {
    Must(enemy.GetComponent<engine::NavMeshAgent>(), "agent").Warp(at);
  }
  // Bodies overlap (his trigger reaches past his walking radius, so they do even once the
  // agents have stepped apart), and a fixed step reports it: two frames hold at least one.
  void Touch(EnemyBaseFSM& enemy) {
    Put(enemy, OfficerAt() + glm::vec3(0.8f, 0.0f, 0.0f));
    Frames(2);
  }
  void Part(EnemyBaseFSM& enemy) {
    Put(enemy, OfficerAt() + glm::vec3(8.0f, 0.0f, 0.0f));
    Frames(2);
  }

  // Shapes the save record before the systems initialise from it; set before Start().
  std::function<void(Morvane::PlayerData&, Morvane::GameData&)> prepare;
  EnemySpawnSystem* spawner = nullptr;
  CrimeRateSystem* crimeRate = nullptr;
  NearestCriminalSystem* pointer = nullptr;
};

}  // namespace playertest
