#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FieldSetter.h"
#include "Journal.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameConfig.h"
#include "framework/states/GameStateComponent.h"
#include "framework/states/SystemHooks.h"

namespace test {

// Builds game scenes in code: a bootstrap with its installers, state objects, systems under
// them. Objects made between Begin() and End() wake together, as a loaded scene does.
class SceneFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  SceneFixture();
  ~SceneFixture() override;

  void Begin() { batch_.emplace(engine.scene()); }
  void End() { batch_.reset(); }

  // The bootstrap object with the game-state, player-data and injections installers.
  engine::GameObject& MakeBootstrap(const std::vector<Morvane::GameStateID>& launch);
  engine::GameObject& MakeState(Morvane::GameStateID id, const std::string& name);
  template <class T>
  T& MakeSystem(const std::string& name, engine::GameObject* parent) {
    engine::GameObject& go = engine.scene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    return Morvane::AddSystem<T>(go);
  }

  // Begin, build with `build`, End, then run one frame (the start-up frame).
  void StartScene(const std::function<void()>& build);
  void Frames(int n) { engine.RunFrames(n, kFrame); }

  Morvane::Bootstrap& bootstrap() const;
  // The built state registered under `id`; throws when there is none.
  Morvane::GameState& StateOf(Morvane::GameStateID id) const;
  std::vector<std::string>& journal() { return engine.Module<Journal>().lines; }
  // The journal lines that belong to one object.
  std::vector<std::string> JournalOf(const std::string& name);
  engine::Prefs& prefs();

  Morvane::GameConfig config;  // declared before the engine, so it outlives the scene
  engine::Engine engine;

 private:
  std::optional<engine::Scene::Batch> batch_;
};

}  // namespace test
