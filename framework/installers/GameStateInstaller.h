#pragma once
#include <vector>

#include "framework/bootstrap/FSMProcessor.h"
#include "framework/bootstrap/GameStateID.h"
#include "framework/installers/Installer.h"
#include "framework/states/GameState.h"

namespace Morvane {

class GameStateComponent;

// Builds the game states from the scene's state components, the game-state machine over
// them, and the list of states entered at launch.
class GameStateInstaller : public Installer {
 public:
  int Order() const override { return 1; }
  void Process() override;

  // The machine this installer built (the bootstrap owns it).
  FSMProcessor<GameStateID, GameState>* Machine() const { return fsm; }

  ENGINE_FIELDS(Installer, useArray, firstGameState, gameStatesOrder)

 private:
  void InitializeFSM(const std::vector<GameStateComponent*>& components);
  void SubscribeStateToEvents(GameState& state);
  void HandleSharedStates(const std::vector<GameStateComponent*>& components);

  bool useArray = false;
  GameStateID firstGameState = GameStateID::Game;
  std::vector<GameStateID> gameStatesOrder;
  FSMProcessor<GameStateID, GameState>* fsm = nullptr;
};

}  // namespace Morvane
