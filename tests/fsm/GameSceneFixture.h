#pragma once
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesModule.h"
#include "framework/FieldSetter.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/installers/GameStateInstaller.h"
#include "framework/installers/InjectionsInstaller.h"
#include "framework/installers/PlayerDataInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/states/GameStateComponent.h"
#include "framework/states/SystemHooks.h"

namespace gametest {

// A minimal game scene built in code: a bootstrap that publishes the shared records, the Game
// and Result states, and whatever a test adds. Objects made between Begin() and End() wake
// together, as a loaded scene does.
class GameSceneFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  GameSceneFixture() { engine.Module<engine::PreferencesModule>().Open(":memory:"); }
  ~GameSceneFixture() override { batch_.reset(); }

  void Begin() { batch_.emplace(engine.scene()); }
  void End() { batch_.reset(); }

  // The bootstrap object and the two states; returns the Game state's object, under which
  // the scene's systems go.
  engine::GameObject& MakeBootstrap() {
    engine::GameObject& go = engine.scene().CreateGameObject("Bootstrap");
    test::SetField(go.AddComponent<Morvane::Bootstrap>(), "config", static_cast<engine::Object*>(&config));
    go.AddComponent<Morvane::GameStateInstaller>();  // launches Game
    go.AddComponent<Morvane::PlayerDataInstaller>();
    go.AddComponent<Morvane::InjectionsInstaller>();
    engine::GameObject& result = engine.scene().CreateGameObject("Result");
    test::SetField(result.AddComponent<Morvane::GameStateComponent>(), "id", Morvane::GameStateID::Result);
    engine::GameObject& game = engine.scene().CreateGameObject("Game");
    test::SetField(game.AddComponent<Morvane::GameStateComponent>(), "id", Morvane::GameStateID::Game);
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
  // Whole frames covering `seconds` of time.
  void RunFor(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  Morvane::GameConfig config;  // declared before the engine, so it outlives the scene
  engine::Engine engine;

 private:
  std::optional<engine::Scene::Batch> batch_;
};

}  // namespace gametest
