/*
 * Brings a scene from loaded to playing and then passes frame calls to the current game state.
 * Start works in a fixed order: seed the injection list, collect the systems, run the installers,
 * publish the records, pick the day's random stream, raise the start events and enter the launch
 * states. The installers supply what the later steps depend on, namely the state machine, the
 * launch list and the player record. After that, ChangeGameState is where this class switches
 * state and raises its enter and exit events.
 */
#include "framework/bootstrap/Bootstrap.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"
#include "framework/installers/Installer.h"

namespace Morvane {
namespace {
template <class T>
T* FirstOfExactType(const std::vector<engine::Object*>& items) {
  // The dynamic type must be exactly T, so an object of a derived class is passed over, as are
  // null entries.
  for (engine::Object* o : items)
    if (o && typeid(*o) == typeid(T)) return static_cast<T*>(o);
  return nullptr;
}
}  // namespace

Bootstrap::Bootstrap() = default;
Bootstrap::~Bootstrap() = default;

void Bootstrap::Start() {
  if (!config)
    throw std::logic_error("Bootstrap on '" + gameObject().GetName() + "' has no config (GameConfig)");
  itemsToInject.push_back(config);
  ownGameData_ = std::make_unique<Morvane::GameData>();
  // Added before the installers run, so this record comes ahead of any other GameData they append,
  // and PublishRecords takes the first match.
  itemsToInject.push_back(ownGameData_.get());
  CollectSystems();
  ProcessInstallers();
  PublishRecords();
  // Each working day draws from its own stream, set by the run's seed and the day alone, so
  // a day loaded from the save plays as the same day played on without quitting does.
  engine().random().StartStream(static_cast<std::uint32_t>(playerData_->DayWorking));
  GamePreStartEvent.Raise();
  GameStartEvent.Raise();
  LaunchStates();
}

void Bootstrap::CollectSystems() {
  for (GameSystem* s : scene().FindObjectsOfType<GameSystem>()) {
    const std::type_index type(typeid(*s));
    // Systems are keyed by their concrete class, which is how GetSystem finds them, so a second
    // one of the same class could not be told apart.
    if (systems.count(type))
      throw std::logic_error("the scene holds two game systems of class " + TypeName(typeid(*s)) + " ('" +
                             systems[type]->gameObject().GetName() + "' and '" + s->gameObject().GetName() +
                             "')");
    systems.emplace(type, engine::Handle<GameSystem>(s));
  }
}

void Bootstrap::ProcessInstallers() {
  std::vector<Installer*> installers = scene().FindObjectsOfType<Installer>();
  // Equal orders keep the scene's order.
  std::stable_sort(installers.begin(), installers.end(),
                   [](const Installer* a, const Installer* b) { return a->Order() < b->Order(); });
  for (Installer* installer : installers) installer->Process();
}

// Has to follow ProcessInstallers, and it stops the start before any start event if something
// essential is missing. Start reads playerData_ right afterwards without checking it again.
void Bootstrap::PublishRecords() {
  gameData_ = FirstOfExactType<Morvane::GameData>(itemsToInject);
  playerData_ = FirstOfExactType<Morvane::PlayerData>(itemsToInject);
  gameConfig_ = FirstOfExactType<Morvane::GameConfig>(itemsToInject);
  if (!playerData_) throw std::logic_error("no PlayerData to publish: the scene needs a PlayerDataInstaller");
  if (!fsm) throw std::logic_error("no game states: the scene needs a GameStateInstaller");
  if (launchStates.empty()) throw std::logic_error("the GameStateInstaller lists no launch state");
}

void Bootstrap::LaunchStates() {
  // Iterates over a copy, so a change to launchStates while a state is being entered cannot
  // disturb the loop.
  const std::vector<GameStateID> order = launchStates;
  // Each state is really entered in turn: with Loading and Menu listed, the game ends up in Menu
  // and Loading is the last state.
  for (GameStateID id : order) ChangeGameState(id);
}

void Bootstrap::ChangeGameState(GameStateID id) {
  // Checked before any event is raised, so an unknown id leaves the current state untouched.
  if (!fsm || !fsm->GetState(id))
    throw std::logic_error("no game state is registered under " + engine::EnumName(id) +
                           " (the scene needs a GameStateComponent with that id)");
  if (currentState) {
    StateExitEvent.Raise(currentState->ID);
    lastState = currentState;
  }
  fsm->ChangeState(id);
  StateEnterEvent.Raise(id);
  currentState = fsm->CurrentState();
}

void Bootstrap::Update() {
  if (currentState) currentState->Update();
}

void Bootstrap::LateUpdate() {
  if (currentState) currentState->LateUpdate();
}

void Bootstrap::FixedUpdate() {
  if (currentState) currentState->FixedUpdate();
}

// The end hooks run before the save, so what they change can still be stored. Signal listeners are
// dropped only after both events, and before the new scene is requested.
void Bootstrap::GameRestart(int sceneIndex) {
  GameEndEvent.Raise();
  SaveEvent.Raise();
  engine().Module<engine::SignalBus>().Clear();
  engine().LoadScene(sceneIndex);
}

void Bootstrap::SaveGame() {
  SaveEvent.Raise();
}

std::optional<GameStateID> Bootstrap::GetCurrentGamestateID() const {
  if (!currentState) return std::nullopt;
  return currentState->ID;
}

std::optional<GameStateID> Bootstrap::GetLastGamestateID() const {
  if (!lastState) return std::nullopt;
  return lastState->ID;
}

}  // namespace Morvane
