#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "fsm/State.h"

class EnemyBaseFSM;

// The handcuffed criminal follows the officer, keeping a little behind him.
class ArrestedEnemyState : public State {
 public:
  // Slower than the officer by this much, so it trails him instead of pushing.
  static constexpr float SPEED_BELOW_OFFICER = 0.2f;
  static constexpr float RADIUS = 0.5f;
  // It gives way to the officer: a larger number is less important.
  static constexpr int PRIORITY_BELOW_OFFICER = 10;

  float StopDistanceToTarget() const { return _stopDistanceToTarget; }

  void OnEnter() override;
  void OnUpdate() override;

  ENGINE_FIELDS(State, _stopDistanceToTarget)

 private:
  float _stopDistanceToTarget = 1.5f;
  engine::Handle<EnemyBaseFSM> _enemy;
  engine::Handle<engine::GameObject> _target;
};
