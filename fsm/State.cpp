/*
 * Ties a state copy to its machine by a handle and asks that machine for the shared records on
 * every call. Nothing is cached, so records the machine receives later are seen, and a state
 * without a machine gets null.
 */
#include "fsm/State.h"

#include "fsm/FSMBehaviour.h"

void State::SetFSM(FSMBehaviour* fsm) {
  fsm_ = engine::Handle<FSMBehaviour>(fsm);
}

Morvane::GameData* State::GameData() const {
  FSMBehaviour* fsm = FSM();
  return fsm ? fsm->GameData() : nullptr;
}

Morvane::PlayerData* State::PlayerData() const {
  FSMBehaviour* fsm = FSM();
  return fsm ? fsm->PlayerData() : nullptr;
}

Morvane::GameConfig* State::GameConfig() const {
  FSMBehaviour* fsm = FSM();
  return fsm ? fsm->GameConfig() : nullptr;
}
