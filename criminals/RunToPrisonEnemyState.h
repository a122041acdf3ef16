#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "fsm/State.h"

class EnemyBaseFSM;

// The delivered criminal walks into a cell; near it, it is counted as jailed once and
// finishes the walk to the cell's point.
class RunToPrisonEnemyState : public State {
 public:
  static constexpr float ARRIVE_DISTANCE = 3.0f;
  // Narrow, so the prisoners squeeze through the prison doors together.
  static constexpr float RADIUS = 0.15f;

  void OnEnter() override;
  void OnUpdate() override;

  engine::GameObject* Target() const { return _target.Get(); }

 private:
  engine::Handle<EnemyBaseFSM> _enemy;
  engine::Handle<engine::GameObject> _target;
};
