#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "fsm/State.h"

namespace engine {
class Animator;
}
class EnemyBaseFSM;
class ItemBaseComponent;
class PlayerFSM;
class StealsBagFSM;

// The start state of a bag theft: the thief tugs at the passer-by's bag until the officer
// comes into sight within reach; then he snatches it and runs off while she cries.
class StealsBagEventLevelState : public State {
 public:
  // Past the flight radius by this much, the officer is near enough for the snatch.
  static constexpr float SNATCH_DISTANCE_BEYOND_SAFE_ZONE = 5.0f;
  // The thief stops running this close to his run point.
  static constexpr float ARRIVE_DISTANCE = 1.5f;
  static constexpr float GIRL_TURN_TIME = 0.5f;

  bool IsSnatching() const { return _isStartEvent; }
  ItemBaseComponent* InstanceBagGirl() const { return _instanceBagGirl.Get(); }

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  engine::RoutineHandle AnimEnumerator;

 private:
  engine::Routine Snatch();

  bool _isStartEvent = false;
  engine::Handle<StealsBagFSM> _eventFSM;
  engine::Handle<EnemyBaseFSM> _enemy;
  engine::Handle<PlayerFSM> _player;
  engine::Handle<ItemBaseComponent> _instanceBagGirl;
  engine::Handle<engine::Animator> _girlAnimator;
};
