#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "fsm/State.h"

namespace Morvane {
class GameData;
class PlayerData;
class GameConfig;
}  // namespace Morvane

// A character's (or a street event's) behaviour state machine. Its states are data assets;
// each entry works on a fresh copy of the asset. The machine reports every transition on the
// signal bus so the FSMSystem can tick the current state once per frame.
//
// Subclasses pick their first state in Init(), which runs DELAY_INIT_FSM seconds after the
// machine starts, once the bootstrap has published the shared records. A subclass that
// overrides Start or OnDestroy calls the base version.
class FSMBehaviour : public engine::Component {
 public:
  static constexpr float DELAY_INIT_FSM = 0.3f;

  // The machine's own copy of its current state; none until the first transition.
  State* CurrentState() const { return currentState_.Get(); }
  // Whether the current copy is of exactly the class of `stateAsset` (the way states are
  // told apart: a copy is never the asset itself).
  bool IsInStateOf(const State* stateAsset) const;

  Morvane::GameData* GameData() const { return gameData_; }
  Morvane::PlayerData* PlayerData() const { return playerData_; }
  Morvane::GameConfig* GameConfig() const { return gameConfig_; }

  // Immediate transition to a fresh copy of `state`; the same as EditState.
  void SetState(State* state) { EditState(state); }
  // Leaves the current state (OnExit, copy destroyed at the end of the frame), enters a new
  // copy of `state` (OnEnter) and reports it. Does not cancel a scheduled transition.
  // Throws std::invalid_argument when `state` is null.
  void EditState(State* state);
  // Enters `state` after `delay` seconds of game time, replacing any transition scheduled
  // before. Throws std::invalid_argument when `state` is null.
  void SetStateDelay(State* state, float delay);
  void StopScheduledTransitionToState();
  bool HasScheduledTransition() const { return _transitionDelayNewState.Running(); }

  // Leaves the current state, takes the machine out of the registry and destroys its scene
  // object after `delayRemove` seconds (0 = at the end of this frame).
  void RemoveFSM(float delayRemove);

  // The subclass enters its first state here.
  virtual void Init() {}
  // The subclass maps a state name ("Idle") to one of its state assets; unknown names do nothing.
  virtual void SetStateOfType(const std::string& type) { (void)type; }

  void Start() override;
  void OnDestroy() override;

 protected:
  FSMBehaviour() = default;

 private:
  engine::Routine InitAfterDelay();
  engine::Routine TransitionAfterDelay(engine::Handle<State> state, float delay);
  // The current copy if it exists and is not being left.
  State* LiveCurrent() const;
  void LeaveCurrentState();

  engine::Handle<State> currentState_;
  Morvane::GameData* gameData_ = nullptr;
  Morvane::PlayerData* playerData_ = nullptr;
  Morvane::GameConfig* gameConfig_ = nullptr;
  engine::RoutineHandle _transitionDelayNewState;
  engine::RoutineHandle init_;
};
