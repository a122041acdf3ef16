/*
 * Turns the scene's state components into a running state machine held by the bootstrap. Process
 * builds each component's state, registers and subscribes them all, then links joined states, and
 * stores the launch list last. The steps share the fsm member, so it must be set before the
 * helpers run.
 */
#include "framework/installers/GameStateInstaller.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/states/GameStateComponent.h"

namespace Morvane {

void GameStateInstaller::Process() {
  Bootstrap& bootstrap = RequireBootstrap();
  // With useArray set the whole configured order is launched, even if empty; otherwise the list
  // holds just firstGameState.
  std::vector<GameStateID> launch = useArray ? gameStatesOrder : std::vector<GameStateID>{firstGameState};

  // Every state component is built here, once; two components with one id are a scene error.
  std::vector<GameStateComponent*> components = scene().FindObjectsOfType<GameStateComponent>();
  std::map<GameStateID, GameStateComponent*> byId;
  for (GameStateComponent* c : components) {
    // A failed emplace leaves the earlier entry in byId, which is how the message can name both
    // objects.
    if (!byId.emplace(c->ID(), c).second)
      throw std::logic_error("two GameStateComponents use the id " + engine::EnumName(c->ID()) + " ('" +
                             byId[c->ID()]->gameObject().GetName() + "' and '" + c->gameObject().GetName() +
                             "')");
    c->CreateState();
  }

  auto machine = std::make_unique<FSMProcessor<GameStateID, GameState>>();
  // The raw pointer is taken before the move, which empties machine but leaves the object where it
  // is.
  fsm = machine.get();
  bootstrap.fsm = std::move(machine);
  InitializeFSM(components);
  // Joining needs every state registered first, since a component may name one that comes later in
  // the list.
  HandleSharedStates(components);
  bootstrap.launchStates = std::move(launch);
}

void GameStateInstaller::InitializeFSM(const std::vector<GameStateComponent*>& components) {
  for (GameStateComponent* c : components) {
    std::shared_ptr<GameState> state = c->GetState();
    fsm->AddState(c->ID(), state);
    SubscribeStateToEvents(*state);
  }
}

void GameStateInstaller::SubscribeStateToEvents(GameState& state) {
  Bootstrap& bootstrap = RequireBootstrap();
  fsm->OnStateEnter.Subscribe(&state, &GameState::EnterState);
  fsm->OnStateExit.Subscribe(&state, &GameState::ExitState);
  bootstrap.GameStartEvent.Subscribe(&state, &GameState::GameStart);
  bootstrap.GameEndEvent.Subscribe(&state, &GameState::GameEnd);
}

void GameStateInstaller::HandleSharedStates(const std::vector<GameStateComponent*>& components) {
  auto statesOf = [this](const std::vector<GameStateID>& ids) {
    std::vector<GameState*> out;
    for (GameStateID id : ids) {
      GameState* s = fsm->GetState(id);
      // An id without a registered state stops start-up here instead of putting a null into the
      // joined list.
      if (!s) throw std::logic_error("a joined state " + engine::EnumName(id) + " has no GameStateComponent");
      out.push_back(s);
    }
    return out;
  };
  for (GameStateComponent* c : components) {
    if (!c->UseAdditionalStates()) continue;
    fsm->GetState(c->ID())->JoinStates(statesOf(c->AdditionalStatesInTheBegining()),
                                       statesOf(c->AdditionalStatesInTheEnd()));
  }
}

}  // namespace Morvane
