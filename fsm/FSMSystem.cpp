#include "fsm/FSMSystem.h"

#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/RemoveStateEvent.h"
#include "framework/signals/SetStateEvent.h"
#include "fsm/State.h"

void FSMSystem::Awake() {
  auto& bus = engine().Module<engine::SignalBus>();
  // Both listen with order 0, so UpdateState (the later one) runs first; either order gives
  // the same registry.
  bus.Get<SetStateEvent>().AddListener(this, &FSMSystem::AddState);
  bus.Get<SetStateEvent>().AddListener(this, &FSMSystem::UpdateState);
  bus.Get<RemoveStateEvent>().AddListener(this, &FSMSystem::DeleteReservedSeatObject);
}

void FSMSystem::OnDestroy() {
  auto& bus = engine().Module<engine::SignalBus>();
  bus.Get<SetStateEvent>().RemoveListener(this, &FSMSystem::AddState);
  bus.Get<SetStateEvent>().RemoveListener(this, &FSMSystem::UpdateState);
  bus.Get<RemoveStateEvent>().RemoveListener(this, &FSMSystem::DeleteReservedSeatObject);
}

void FSMSystem::Update() {
  RemoveNullReference();
  // The length is read on every step: a machine registered by a transition during the pass
  // is updated in this same frame.
  updating_ = true;
  for (cursor_ = 0; cursor_ < static_cast<std::ptrdiff_t>(_idsFSM.size()); ++cursor_) {
    const engine::Handle<State>& entry = _valuesState[static_cast<std::size_t>(cursor_)];
    // A machine destroyed during the pass has left its state already; never tick an exited copy.
    if (IsGone(entry)) continue;
    State* state = entry.Get();
    state->OnUpdate();
  }
  updating_ = false;
}

void FSMSystem::AddState(std::int32_t idFSM, State* state) {
  if (IndexOf(idFSM) >= 0) return;
  _idsFSM.push_back(idFSM);
  _valuesState.emplace_back(state);
}

void FSMSystem::UpdateState(std::int32_t idFSM, State* state) {
  const std::ptrdiff_t index = IndexOf(idFSM);
  if (index < 0) return;
  _valuesState[static_cast<std::size_t>(index)] = engine::Handle<State>(state);
}

void FSMSystem::DeleteReservedSeatObject(std::int32_t idFSM) {
  const std::ptrdiff_t index = IndexOf(idFSM);
  if (index >= 0) RemoveAt(index);
}

void FSMSystem::RemoveNullReference() {
  // Index stays put after a removal, so the entry that moved into the freed place is
  // examined too.
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(_valuesState.size());) {
    if (IsGone(_valuesState[static_cast<std::size_t>(i)]))
      RemoveAt(i);
    else
      ++i;
  }
}

State* FSMSystem::StateOf(std::int32_t idFSM) const {
  const std::ptrdiff_t index = IndexOf(idFSM);
  return index < 0 ? nullptr : _valuesState[static_cast<std::size_t>(index)].Get();
}

bool FSMSystem::IsGone(const engine::Handle<State>& state) {
  const State* s = state.Get();
  return !s || s->IsDestroying();
}

std::ptrdiff_t FSMSystem::IndexOf(std::int32_t idFSM) const {
  for (std::size_t i = 0; i < _idsFSM.size(); ++i)
    if (_idsFSM[i] == idFSM) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

void FSMSystem::RemoveAt(std::ptrdiff_t index) {
  _idsFSM.erase(_idsFSM.begin() + index);
  _valuesState.erase(_valuesState.begin() + index);
  if (updating_ && index <= cursor_) --cursor_;
}
