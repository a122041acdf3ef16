#pragma once
#include "engine/core/Handle.h"
#include "fsm/State.h"

class EnemyBaseFSM;

// The beaten criminal lies where it fell, stars over its head, until it is handcuffed.
class StunnedEnemyState : public State {
 public:
  void OnEnter() override;
  void OnExit() override;

  float SavedSpeed() const { return _speed; }

 private:
  engine::Handle<EnemyBaseFSM> _enemy;
  float _speed = 0.0f;
};
