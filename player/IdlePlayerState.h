#pragma once
#include "engine/core/Handle.h"
#include "fsm/State.h"

class PlayerFSM;

// The officer stands still until the stick is pushed far enough to mean it.
class IdlePlayerState : public State {
 public:
  // A push below this is a thumb resting on the stick, not a wish to walk.
  static constexpr float START_MOVE_THRESHOLD = 0.1f;

  void OnEnter() override;
  void OnUpdate() override;

 private:
  engine::Handle<PlayerFSM> _player;
};
