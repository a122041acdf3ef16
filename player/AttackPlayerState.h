#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "fsm/State.h"

class HPCharacter;
class PlayerFSM;

// The officer swings at the criminal he touched: the blow lands a moment later with the
// damage his weapon has at that moment. He keeps walking while he strikes; a criminal that
// goes down is handcuffed at once.
class AttackPlayerState : public State {
 public:
  // Seconds until the state hands him back to idle.
  static constexpr float TRANSITION_NEW_STATE = 1.5f;
  // Seconds from the swing to the blow (and to its sparks and slash).
  static constexpr float DAMAGE_ENEMY_DELAY = 0.4f;
  // The sparks fly at about chest height of the criminal.
  static constexpr float HIT_EFFECT_HEIGHT = 1.5f;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void OnStunned(bool stunned);

  engine::Handle<PlayerFSM> _player;
  engine::RoutineHandle _damage;
  engine::RoutineHandle _hit;
  engine::Handle<HPCharacter> target_;  // whose stun we listen to
};
