#pragma once
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "app/GameTypes.h"
#include "city/RegionsLevelSystem.h"
#include "criminals/AIEnemySystem.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemySpawnSystem.h"
#include "criminals/HPCharacter.h"
#include "criminals/PointsAISystem.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWalkable.h"
#include "engine/prefs/PreferencesModule.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/installers/GameStateInstaller.h"
#include "framework/installers/InjectionsInstaller.h"
#include "framework/installers/PlayerDataInstaller.h"
#include "framework/states/GameStateComponent.h"
#include "framework/states/SystemHooks.h"
#include "fsm/FSMSystem.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/SpawnPlayerSystem.h"
#include "support/FieldSetter.h"

namespace criminaltest {

constexpr float kFrame = 1.0f / 60.0f;

// A game scene on the shipped content with the systems criminals live with, in the order
// the game's scene has them: the officer first, then the spawner, the flight points, the
// flight AI and the regions. Ground is laid by the test before Start().
class CriminalWorld : public ::testing::Test {
 protected:
  CriminalWorld() {
    patrol::RegisterGameTypes();
    engine.Module<engine::PreferencesModule>().Open(":memory:");
    resources.SetRoot(PATROL_SOURCE_DIR "/assets");
  }
  ~CriminalWorld() override { batch_.reset(); }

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
    batch_.emplace(engine.scene());
    engine::GameObject& bootstrapObject = engine.scene().CreateGameObject("Bootstrap");
    support::SetField(
        bootstrapObject.AddComponent<Morvane::Bootstrap>(), "config",
        static_cast<engine::Object*>(&resources.Load<Morvane::GameConfig>("Configs/GameConfig")));
    bootstrapObject.AddComponent<Morvane::GameStateInstaller>();
    bootstrapObject.AddComponent<Morvane::PlayerDataInstaller>();
    bootstrapObject.AddComponent<Morvane::InjectionsInstaller>();
    Morvane::AddSystem<FSMSystem>(engine.scene().CreateGameObject("FSMSystem"));
    engine::GameObject& game = engine.scene().CreateGameObject("Game");
    support::SetField(game.AddComponent<Morvane::GameStateComponent>(), "id", Morvane::GameStateID::Game);
    System<SpawnPlayerSystem>(game);
    spawner = &System<EnemySpawnSystem>(game);
    points = &System<PointsAISystem>(game);
    ai = &System<AIEnemySystem>(game);
    System<RegionsLevelSystem>(game);
    batch_.reset();
    Frames(1);
  }

  Morvane::GameData& data() const { return *bootstrap().GameData(); }
  Morvane::GameConfig& config() const { return *bootstrap().GameConfig(); }
  Morvane::Bootstrap& bootstrap() const {
    Morvane::Bootstrap* b = Morvane::Bootstrap::Instance(engine);
    if (!b) throw std::logic_error("the scene has no bootstrap");
    return *b;
  }
  PlayerDataComponent& officer() const {
    PlayerDataComponent* o = data().PlayerData.Get();
    if (!o) throw std::logic_error("no officer");
    return *o;
  }
  engine::NavMeshAgent& officerAgent() const {
    return Must(officer().GetComponent<engine::NavMeshAgent>(), "agent");
  }
  // The object a pointer names; a test that expected one fails loudly without it.
  template <class T>
  static T& Must(T* p, const char* what) {
    if (!p) throw std::logic_error(std::string("missing: ") + what);
    return *p;
  }
  static HPCharacter& Hp(const EnemyBaseFSM& enemy) { return Must(enemy.HPCharacter(), "hit points"); }
  void PutOfficer(const glm::vec3& at) { officerAgent().Warp(at); }

  // A criminal of `region` from the shipped factory, with its first state.
  EnemyBaseFSM& Criminal(const glm::vec3& at, RegionType region = RegionType::Getto1) {
    EnemyBaseFSM& enemy = spawner->SpawnEnemy(region, at);
    UntilReady();
    return enemy;
  }
  void UntilReady() { Frames(static_cast<int>(std::ceil(FSMBehaviour::DELAY_INIT_FSM / kFrame)) + 2); }

  template <class S>
  static bool IsIn(const FSMBehaviour& machine) {
    return dynamic_cast<const S*>(machine.CurrentState()) != nullptr;
  }
  static std::string Playing(const EnemyBaseFSM& enemy) {
    return enemy.Animator() ? enemy.Animator()->CurrentStateName() : std::string("(no animator)");
  }
  static float Flat(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

  void Frames(int n) { engine.RunFrames(n, kFrame); }
  engine::NavMesh& nav() { return engine.Module<engine::NavMesh>(); }

  engine::Engine engine;
  engine::Resources& resources = engine.Module<engine::Resources>();
  EnemySpawnSystem* spawner = nullptr;
  PointsAISystem* points = nullptr;
  AIEnemySystem* ai = nullptr;

 private:
  template <class T>
  T& System(engine::GameObject& state) {
    return Morvane::AddSystem<T>(engine.scene().CreateGameObject(typeid(T).name(), &state.transform()));
  }
  std::optional<engine::Scene::Batch> batch_;
};

}  // namespace criminaltest
