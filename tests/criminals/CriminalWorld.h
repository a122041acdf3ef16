#pragma once
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "city/RegionsLevelSystem.h"
#include "criminals/AIEnemySystem.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemySpawnSystem.h"
#include "criminals/HPCharacter.h"
#include "criminals/PointsAISystem.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWalkable.h"
#include "player/PlayerDataComponent.h"
#include "player/SpawnPlayerSystem.h"
#include "support/OfficerWorld.h"

namespace criminaltest {

// A game scene on the shipped content with the systems criminals live with, in the order
// the game's scene has them: the officer first, then the spawner, the flight points, the
// flight AI and the regions. Ground is laid by the test before Start().
class CriminalWorld : public support::OfficerWorld {
 protected:
  // A flat 60 x 60 m square around the origin, top at y = 0.
  void LaySquare() {
    engine::GameObject& ground = engine.scene().CreateGameObject("Ground");
    auto& walk = ground.AddComponent<engine::NavWalkable>();
    walk.center = {0.0f, -0.5f, 0.0f};
    walk.size = {60.0f, 1.0f, 60.0f};
    if (!nav().Build()) throw std::logic_error("the square has nothing walkable");
  }

  // The bootstrap and the systems; runs the start-up frame, so the officer exists after.
  void Start() {
    StartScene([&] {
      engine::GameObject& game = MakeGame();
      MakeStateTicker();
      MakeSystem<SpawnPlayerSystem>("SpawnPlayerSystem", game);
      spawner = &MakeSystem<EnemySpawnSystem>("EnemySpawnSystem", game);
      pointsAI = &MakeSystem<PointsAISystem>("PointsAISystem", game);
      ai = &MakeSystem<AIEnemySystem>("AIEnemySystem", game);
      MakeSystem<RegionsLevelSystem>("RegionsLevelSystem", game);
    });
  }

  Morvane::GameData& data() const { return Must(bootstrap().GameData(), "game data"); }
  Morvane::GameConfig& config() const { return Must(bootstrap().GameConfig(), "game config"); }
  PlayerDataComponent& officer() const { return Must(data().PlayerData.Get(), "officer"); }
  engine::NavMeshAgent& officerAgent() const {
    return Must(officer().GetComponent<engine::NavMeshAgent>(), "agent");
  }
  void PutOfficer(const glm::vec3& at) { officerAgent().Warp(at); }
  static HPCharacter& Hp(const EnemyBaseFSM& enemy) { return Must(enemy.HPCharacter(), "hit points"); }

  // A criminal of `region` from the shipped factory, with its first state.
  EnemyBaseFSM& Criminal(const glm::vec3& at, RegionType region = RegionType::Getto1) {
    EnemyBaseFSM& enemy = spawner->SpawnEnemy(region, at);
    UntilReady();
    return enemy;
  }

  template <class S>
  static bool IsIn(const FSMBehaviour& machine) {
    return dynamic_cast<const S*>(machine.CurrentState()) != nullptr;
  }
  static std::string Playing(const EnemyBaseFSM& enemy) {
    return enemy.Animator() ? enemy.Animator()->CurrentStateName() : std::string("(no animator)");
  }
  static float Flat(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

  EnemySpawnSystem* spawner = nullptr;
  PointsAISystem* pointsAI = nullptr;
  AIEnemySystem* ai = nullptr;
};

}  // namespace criminaltest
