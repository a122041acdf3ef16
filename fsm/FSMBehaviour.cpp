#include "fsm/FSMBehaviour.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/RemoveStateEvent.h"
#include "framework/signals/SetStateEvent.h"

bool FSMBehaviour::IsInStateOf(const State* stateAsset) const {
  const State* current = CurrentState();
  return current && stateAsset && typeid(*current) == typeid(*stateAsset);
}

void FSMBehaviour::Start() {
  init_ = StartRoutine(InitAfterDelay());
}

engine::Routine FSMBehaviour::InitAfterDelay() {
  // The bootstrap publishes the records in its own Start; waiting lets every machine of a
  // loaded scene find them, whatever order the objects start in.
  co_await engine::WaitForSeconds{DELAY_INIT_FSM};
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine())) {
    gameData_ = bootstrap->GameData();
    playerData_ = bootstrap->PlayerData();
    gameConfig_ = bootstrap->GameConfig();
  }
  Init();
}

State* FSMBehaviour::LiveCurrent() const {
  State* s = currentState_.Get();
  return (s && !s->IsDestroying() && !s->left_) ? s : nullptr;
}

void FSMBehaviour::LeaveCurrentState() {
  // OnExit may itself start a transition; the state it enters is left here too, so every
  // copy that was entered is also exited, exactly once, and the outer request wins.
  while (State* leaving = LiveCurrent()) {
    leaving->left_ = true;
    leaving->OnExit();
    engine().Destroy(*leaving);
  }
}

void FSMBehaviour::EditState(State* state) {
  if (!state) throw std::invalid_argument("EditState on '" + gameObject().GetName() + "' was given no state");
  LeaveCurrentState();
  State& copy = engine().Instantiate(*state);
  currentState_ = engine::Handle<State>(&copy);
  copy.SetFSM(this);
  copy.Start();
  // Read after OnEnter: a transition made there is reported with the newest copy, and a
  // machine removed there is not put back into the registry.
  if (State* now = LiveCurrent())
    engine().Module<engine::SignalBus>().Get<SetStateEvent>().Dispatch(GetInstanceID(), now);
}

void FSMBehaviour::SetStateDelay(State* state, float delay) {
  if (!state)
    throw std::invalid_argument("SetStateDelay on '" + gameObject().GetName() + "' was given no state");
  StopScheduledTransitionToState();
  _transitionDelayNewState = StartRoutine(TransitionAfterDelay(engine::Handle<State>(state), delay));
}

engine::Routine FSMBehaviour::TransitionAfterDelay(engine::Handle<State> state, float delay) {
  co_await engine::WaitForSeconds{delay};
  // Forgotten before the transition, so one that the entered state schedules is kept.
  _transitionDelayNewState = engine::RoutineHandle();
  if (State* s = state.Get()) EditState(s);
}

void FSMBehaviour::StopScheduledTransitionToState() {
  _transitionDelayNewState.Stop();
  _transitionDelayNewState = engine::RoutineHandle();
}

void FSMBehaviour::RemoveFSM(float delayRemove) {
  // A machine on its way out must not pick a first state or enter a scheduled one.
  StopScheduledTransitionToState();
  init_.Stop();
  LeaveCurrentState();
  engine().Module<engine::SignalBus>().Get<RemoveStateEvent>().Dispatch(GetInstanceID());
  engine().Destroy(gameObject(), delayRemove);
}

void FSMBehaviour::OnDestroy() {
  // No signal: the system drops the destroyed copy by itself.
  LeaveCurrentState();
}
