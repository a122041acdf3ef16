#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "framework/bootstrap/FSMProcessor.h"
#include "framework/bootstrap/GameStateID.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/GameState.h"
#include "framework/states/GameSystem.h"
#include "framework/utils/Singleton.h"
#include "framework/utils/TypeName.h"

namespace Morvane {

// The one object that starts the game and then drives it: it gathers the systems, runs the
// installers, publishes the shared records, raises the start events, enters the launch states
// and from then on forwards the frame calls to the current game state. Once the record is
// loaded the game's random stream is the working day's own.
class Bootstrap : public Singleton<Bootstrap> {
 public:
  // The UI manager starts first (lower order), so its screens are registered for injection
  // and it listens to state changes before the launch states are entered.
  static constexpr int ExecutionOrder = 0;

  Bootstrap();
  ~Bootstrap() override;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  // Leaves the current state and enters `id`. Throws std::logic_error when no state is
  // registered under `id`.
  void ChangeGameState(GameStateID id);
  // Ends the game (end hooks, then a save), drops every signal listener and reloads the scene
  // with build index `sceneIndex` at the end of this frame.
  void GameRestart(int sceneIndex);
  void SaveGame();

  // The system registered under exactly T. Throws std::logic_error when the scene has none.
  template <class T>
  T* GetSystem() const {
    auto it = systems.find(std::type_index(typeid(T)));
    if (it == systems.end()) throw std::logic_error("the scene has no game system " + TypeName(typeid(T)));
    return static_cast<T*>(it->second.Get());
  }

  std::optional<GameStateID> GetCurrentGamestateID() const;
  // Empty until a second state has been entered.
  std::optional<GameStateID> GetLastGamestateID() const;

  Morvane::PlayerData* PlayerData() const { return playerData_; }
  Morvane::GameData* GameData() const { return gameData_; }
  Morvane::GameConfig* GameConfig() const { return gameConfig_; }

  engine::Event<> GamePreStartEvent;
  engine::Event<> GameStartEvent;
  engine::Event<> GameEndEvent;
  engine::Event<> SaveEvent;
  engine::Event<GameStateID> StateEnterEvent;
  engine::Event<GameStateID> StateExitEvent;

  // For the installers and the UI manager.
  std::vector<GameStateID> launchStates;
  std::unordered_map<std::type_index, engine::Handle<GameSystem>> systems;
  std::vector<engine::Object*> itemsToInject;
  std::unique_ptr<FSMProcessor<GameStateID, GameState>> fsm;

  ENGINE_FIELDS(engine::Component, config)

 private:
  void CollectSystems();
  void ProcessInstallers();
  void PublishRecords();
  void LaunchStates();

  Morvane::GameConfig* config = nullptr;
  std::unique_ptr<Morvane::GameData> ownGameData_;
  Morvane::PlayerData* playerData_ = nullptr;
  Morvane::GameData* gameData_ = nullptr;
  Morvane::GameConfig* gameConfig_ = nullptr;
  GameState* currentState = nullptr;
  GameState* lastState = nullptr;
};

}  // namespace Morvane
