#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "fsm/State.h"

class AIEnemySystem;
class EnemyBaseFSM;

// The criminal runs to a flight point chosen once on entry; the flight AI makes it choose
// again by entering this state anew.
class RunAwayFromPolicemanEnemyState : public State {
 public:
  // Close enough to the flight point to stop running.
  static constexpr float ARRIVE_DISTANCE = 0.7f;

  void OnEnter() override;
  void OnUpdate() override;

  const glm::vec3& PointMove() const { return _pointMove; }

 private:
  engine::Handle<EnemyBaseFSM> _enemy;
  engine::Handle<AIEnemySystem> _aiEnemy;
  glm::vec3 _pointMove{0.0f};
};
