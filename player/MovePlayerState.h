#pragma once
#include "engine/core/Handle.h"
#include "fsm/State.h"

class PlayerFSM;

// The officer walks under the stick for as long as it is off centre at all.
class MovePlayerState : public State {
 public:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  engine::Handle<PlayerFSM> _player;
};
