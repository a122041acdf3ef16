#pragma once
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/nav/NavBlocker.h"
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
#include "player/PlayerFSM.h"
#include "player/PlayerFactory.h"
#include "player/TestFields.h"

namespace playertest {

constexpr float kFrame = 1.0f / 60.0f;

// Every class the shipped content names.
inline void RegisterContentTypes() {
  patrol::RegisterGameTypes();
}

// An engine on the shipped content, with helpers to lay a small navigation mesh, to spawn
// the officer from his real template and to steer him with the stick.
class OfficerWorld : public ::testing::Test {
 protected:
  OfficerWorld() {
    RegisterContentTypes();
    engine.Module<engine::PreferencesModule>().Open(":memory:");
    resources.SetRoot(PATROL_SOURCE_DIR "/assets");
  }
  ~OfficerWorld() override { batch_.reset(); }

  void Begin() { batch_.emplace(engine.scene()); }
  void End() { batch_.reset(); }

  // A 40 x 40 m slab (top at y = 0) around the origin with a wall across it, 20 m wide,
  // whose south face is at z = kWallSouth.
  static constexpr float kWallSouth = 9.5f;
  void LaySmallTown() {
    engine::GameObject& ground = engine.scene().CreateGameObject("Ground");
    auto& walk = ground.AddComponent<engine::NavWalkable>();
    walk.center = {0.0f, -0.5f, 0.0f};
    walk.size = {40.0f, 1.0f, 40.0f};
    engine::GameObject& wall = engine.scene().CreateGameObject("Wall");
    wall.transform().SetPosition({5.0f, 0.0f, kWallSouth + 0.5f});
    auto& block = wall.AddComponent<engine::NavBlocker>();
    block.center = {0.0f, 1.5f, 0.0f};
    block.size = {20.0f, 3.0f, 1.0f};
    if (!nav().Build()) throw std::logic_error("the small town has nothing walkable");
  }
  // The shipped city, with its mesh baked.
  void LayCity() {
    resources.Instantiate(resources.LoadPrefab("Prefabs/City/City Main"));
    if (!nav().Build()) throw std::logic_error("the city has nothing walkable");
  }

  // The machine ticker the officer's states need.
  FSMSystem& MakeStateTicker() {
    engine::GameObject& go = engine.scene().CreateGameObject("FSMSystem");
    return Morvane::AddSystem<FSMSystem>(go);
  }

  // The officer as the shipped player factory makes him, on a mesh laid before.
  PlayerFSM& SpawnOfficer() {
    MakeStateTicker();
    return factory().Get();
  }
  const PlayerFactory& factory() { return resources.Load<PlayerFactory>("Configs/PlayerFactory"); }

  // A bootstrap publishing the shared records from the shipped GameConfig; returns the Game
  // state's object, under which systems go in initialisation order.
  engine::GameObject& MakeBootstrap() {
    engine::GameObject& go = engine.scene().CreateGameObject("Bootstrap");
    SetField(go.AddComponent<Morvane::Bootstrap>(), "config",
             static_cast<engine::Object*>(&resources.Load<Morvane::GameConfig>("Configs/GameConfig")));
    go.AddComponent<Morvane::GameStateInstaller>();  // launches Game
    go.AddComponent<Morvane::PlayerDataInstaller>();
    go.AddComponent<Morvane::InjectionsInstaller>();
    engine::GameObject& game = engine.scene().CreateGameObject("Game");
    SetField(game.AddComponent<Morvane::GameStateComponent>(), "id", Morvane::GameStateID::Game);
    return game;
  }
  template <class T>
  T& MakeSystem(const std::string& name, engine::GameObject& state) {
    engine::GameObject& go = engine.scene().CreateGameObject(name, &state.transform());
    return Morvane::AddSystem<T>(go);
  }
  Morvane::Bootstrap& bootstrap() const {
    Morvane::Bootstrap* b = Morvane::Bootstrap::Instance(engine);
    if (!b) throw std::logic_error("the scene has no bootstrap");
    return *b;
  }

  void Frames(int n) { engine.RunFrames(n, kFrame); }
  // Past the machine's start-up delay, so the officer has his first state.
  void UntilReady() { Frames(static_cast<int>(std::ceil(FSMBehaviour::DELAY_INIT_FSM / kFrame)) + 2); }
  void Stick(glm::vec2 direction) { engine.Module<engine::InputModule>().manual().Set(direction); }

  engine::NavMesh& nav() { return engine.Module<engine::NavMesh>(); }
  static bool MoveAnimation(const PlayerFSM& officer) {
    return officer.Animator() && officer.Animator()->GetBool("Move");
  }
  template <class S>
  static bool IsIn(const PlayerFSM& officer) {
    return dynamic_cast<const S*>(officer.CurrentState()) != nullptr;
  }
  static glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.z}; }
  // The object a pointer or handle names; a test that expected one fails loudly without it.
  template <class T>
  static T& Must(T* p, const char* what) {
    if (!p) throw std::logic_error(std::string("missing: ") + what);
    return *p;
  }

  engine::Engine engine;
  engine::Resources& resources = engine.Module<engine::Resources>();

 private:
  std::optional<engine::Scene::Batch> batch_;
};

}  // namespace playertest
