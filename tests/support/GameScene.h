#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameConfig.h"
#include "framework/states/GameStateComponent.h"
#include "framework/states/SystemHooks.h"
#include "support/FieldSetter.h"
#include "support/Journal.h"

namespace support {

// A game scene built in code: a bootstrap with its installers, state objects, systems under
// them, on an engine with in-memory preferences. Objects made between Begin() and End()
// wake together, as a loaded scene does.
class GameScene : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

 protected:
  GameScene();
  ~GameScene() override;

  void Begin() { batch_.emplace(engine.scene()); }
  void End() { batch_.reset(); }

  // The bootstrap object with the game-state, player-data and injections installers; the
  // installer launches the states of `launch` in order, or by its default (Game) without.
  engine::GameObject& MakeBootstrap(const std::vector<Morvane::GameStateID>& launch) {
    return AddBootstrap(&launch);
  }
  engine::GameObject& MakeBootstrap() { return AddBootstrap(nullptr); }
  engine::GameObject& MakeState(Morvane::GameStateID id, const std::string& name);
  // The usual game: a bootstrap launching Game, an object for each of `others` (named after
  // its state), then the Game state's object, which is returned: the scene's systems go
  // under it.
  engine::GameObject& MakeGame(std::initializer_list<Morvane::GameStateID> others = {});
  template <class T>
  T& MakeSystem(const std::string& name, engine::GameObject* parent) {
    engine::GameObject& go = engine.scene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    return Morvane::AddSystem<T>(go);
  }
  template <class T>
  T& MakeSystem(const std::string& name, engine::GameObject& state) {
    return MakeSystem<T>(name, &state);
  }

  // Begin, build with `build`, End, then run one frame (the start-up frame).
  void StartScene(const std::function<void()>& build);
  void Frames(int n) { engine.RunFrames(n, kFrame); }
  // Whole frames covering `seconds` of time.
  void RunFor(float seconds);

  Morvane::Bootstrap& bootstrap() const;
  // The built state registered under `id`; throws when there is none.
  Morvane::GameState& StateOf(Morvane::GameStateID id) const;
  std::vector<std::string>& journal() { return engine.Module<Journal>().lines; }
  // The journal lines that belong to one object.
  std::vector<std::string> JournalOf(const std::string& name);
  engine::Prefs& prefs();

  // The object a pointer or handle names; a test that expected one fails loudly without it.
  template <class T>
  static T& Must(T* p, const char* what) {
    if (!p) throw std::logic_error(std::string("missing: ") + what);
    return *p;
  }

  // The config the bootstrap publishes: `config` unless a fixture ships another.
  virtual Morvane::GameConfig& BootConfig() { return config; }

  Morvane::GameConfig config;  // declared before the engine, so it outlives the scene
  engine::Engine engine;

 private:
  engine::GameObject& AddBootstrap(const std::vector<Morvane::GameStateID>* launch);

  std::optional<engine::Scene::Batch> batch_;
};

}  // namespace support
