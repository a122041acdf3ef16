#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/bootstrap/GameStateID.h"
#include "framework/states/GameState.h"

namespace engine {
class GameObject;
}

namespace Morvane {

// A game state as the level designer lays it out: every system in this object's hierarchy
// belongs to the state, in hierarchy order (which is the order their one-time hooks run in).
class GameStateComponent : public engine::Component {
 public:
  GameStateID ID() const { return id; }
  bool UseAdditionalStates() const { return useAdditionalStates; }
  const std::vector<GameStateID>& AdditionalStatesInTheBegining() const {
    return additionalStatesInTheBegining;
  }
  const std::vector<GameStateID>& AdditionalStatesInTheEnd() const { return additionalStatesInTheEnd; }
  // The class names of the state's systems once it is built, for the inspector.
  const std::vector<std::string>& SystemNames() const { return systemNames; }

  // Builds a new state from the hierarchy as it is now and keeps it.
  std::shared_ptr<GameState> CreateState();
  // The kept state, built first if there is none.
  std::shared_ptr<GameState> GetState();

  // Depth-first, parent before children; a switched-off object is skipped with its whole
  // subtree; at most one system (the first) is taken from each object.
  static void GetSystemsRecursively(std::vector<IGameSystem*>& list, const engine::GameObject& object);
  void DisplaySystemsInInspector(const std::vector<IGameSystem*>& list);

  ENGINE_FIELDS(engine::Component, id, useAdditionalStates, additionalStatesInTheBegining,
                additionalStatesInTheEnd)

 private:
  GameStateID id = GameStateID::Loading;
  bool useAdditionalStates = false;
  std::vector<GameStateID> additionalStatesInTheBegining;
  std::vector<GameStateID> additionalStatesInTheEnd;
  std::vector<std::string> systemNames;
  std::shared_ptr<GameState> state;
};

}  // namespace Morvane
